#pragma once

#include <vector>

#include "core/Client.hpp"
#include "platform/Component.hpp"
#include "platform/Store.hpp"

// The progression of the game: the five clients and their step lists, the current client and
// step (kept in the store so a restart resumes where the player was), the hand-over from one
// half of the level to the other and the advance to the next level.
//
// M = "MANICURE_STEP" and P = "PEDICURE_STEP" are one-based positions in the current client's
// lists; count + 1 means that list is done.
class LevelController : public engine::Component {
 public:
  std::vector<Client*> clients;
  Client* client = nullptr;
  Client client1, client2, client3, client4, client5;

  int GetLevelIndex() const;
  int GetManicureStepIndex() const;
  int GetPedicureStepIndex() const;
  Client* GetClient() const { return client; }
  // The step at min(M, count): once a list is done it stays on its last step. Null before the
  // clients are built.
  ManicureStep* GetManicureStep() const;
  PedicureStep* GetPedicureStep() const;

  void GoToNextManicureStep(bool checkLevel);
  void GoToNextPedicureStep(bool checkLevel);
  void CheckLevel();
  void UpdateClient(bool fullUpdate);
  // Refuses (silently) while any step of the current client is open; true when it advanced.
  bool GoToNextLevel();
  void ResetAll();

  // Creates the nine progress keys where absent and repairs values no game write can produce.
  // Runs at creation; public so tests can run it on a store of their own.
  static void CreateProgressKeys(engine::Store& store);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void BuildClients();
  // Brings M, P and the client index back into range for the client table (see the .cpp).
  void RepairStepPositions();

  int c = 0;
};
