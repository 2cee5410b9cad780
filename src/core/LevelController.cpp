/*
 * Keeps the player's progress in the store and turns it into the current client, that client's
 * step and the completion flags in memory. OnCreate fills in and repairs the keys; OnStart then
 * builds the clients, repairs the step positions against their step counts and picks the client.
 * Step positions count from 1, and count + 1 means the half is done. The GoToNext step methods
 * move a position, CheckLevel chooses between the other half and the final result, and
 * GoToNextLevel sets up the next client. Store writes come before UpdateClient, which reads them
 * back.
 */
#include "core/LevelController.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "core/StoredKeys.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "manicure/UIManicureView.hpp"
#include "pedicure/UIPedicureView.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "screens/UIMenu.hpp"
#include "services/AnalyticsService.hpp"
#include "util/UIProgressBarView.hpp"

namespace {

// Has to equal the number of rows in BuildClients, since it bounds the stored client index before
// the client list exists.
constexpr int kClientCount = 5;

// The client index the game itself would hold for a level: the fixed order for levels 1 to 5,
// the first client after that (any index is valid there).
int ExpectedClientIndex(int level) { return level >= 1 && level <= kClientCount ? level - 1 : 0; }

}  // namespace

void LevelController::CreateProgressKeys(engine::Store& store) {
  const std::pair<const char*, int> firstValues[] = {
      {CONSTANT::GAME_LEVEL, 1},        {CONSTANT::MANICURE_STEP, 1},     {CONSTANT::PEDICURE_STEP, 1},
      {CONSTANT::MANICURE_COMPLETE, 0}, {CONSTANT::PEDICURE_COMPLETE, 0}, {CONSTANT::AUTO_PLAY, 0},
      {CONSTANT::CLIENT_INDEX, 0},      {CONSTANT::CLIENT_DRESS, 0},      {CONSTANT::CLIENT_HAIR, 0},
  };
  for (const auto& [key, value] : firstValues) {
    // Only absent keys are written, so progress from an earlier run is kept.
    if (!store.HasKey(key)) store.SetInt(key, value);
  }
  // Values no game write produces (hand edits, older builds) would index past the client table
  // or the dress and hair art; each is put back to what the game would hold, with one log line.
  const int level = StoredKeys::ReadRepaired(store, CONSTANT::GAME_LEVEL, 1, INT_MAX, 1, 1);
  // The level is repaired first because the replacement index depends on it: at level 3 a stored
  // index of 9 becomes 2, while at level 8 it becomes 0.
  StoredKeys::ReadRepaired(store, CONSTANT::CLIENT_INDEX, 0, kClientCount - 1, 0, ExpectedClientIndex(level));
  // The limits here and on the hair below go with the Range(0, 4) and Range(0, 3) draws in
  // GoToNextLevel; a new dress or hair style needs both places changed.
  StoredKeys::ReadRepaired(store, CONSTANT::CLIENT_DRESS, 0, 3, 0, 0);
  StoredKeys::ReadRepaired(store, CONSTANT::CLIENT_HAIR, 0, 2, 0, 0);
  for (const char* flag : {CONSTANT::MANICURE_COMPLETE, CONSTANT::PEDICURE_COMPLETE, CONSTANT::AUTO_PLAY}) {
    StoredKeys::ReadRepaired(store, flag, 0, 1, 0, 0);
  }
}

void LevelController::OnCreate() { CreateProgressKeys(engine().store()); }

void LevelController::OnStart() {
  BuildClients();
  // Needs the step counts from BuildClients, and must come before UpdateClient, which marks steps
  // complete from the stored positions.
  RepairStepPositions();
  const int index = std::clamp(engine().store().GetInt(CONSTANT::CLIENT_INDEX), 0, static_cast<int>(clients.size()) - 1);
  client = clients[static_cast<size_t>(index)];
  UpdateClient(false);
}

void LevelController::BuildClients() {
  ManicureController* mc = Controller::Manicure();
  PedicureController* pc = Controller::Pedicure();
  if (!mc || !pc) engine::Log::Write("The game scene has no manicure or pedicure controller; the clients get no steps");

  // The rows point at step objects owned by the two controllers, and several clients share the
  // same ones, so a step's isComplete is not kept per client. The order in each list is the order
  // of play.
  struct Row {
    Client* client;
    const char* name;
    const char* skin;
    std::vector<ManicureStep*> manicure;
    std::vector<PedicureStep*> pedicure;
  };
  std::vector<Row> rows;
  if (mc && pc) {
    rows = {
        {&client1, "Emma", CONSTANT::WHITE_SKIN,
         {&mc->handSanitize, &mc->nailCliping, &mc->nailShaping, &mc->nailPaint, &mc->uvLighting},
         {&pc->LegWashing, &pc->nailCliping, &pc->nailShaping, &pc->nailPaint, &pc->uvLighting}},
        {&client2, "Isabella", CONSTANT::BLACK_SKIN,
         {&mc->handSanitize, &mc->cuticleRemoving, &mc->nailCliping, &mc->nailShaping, &mc->nailPaint, &mc->uvLighting},
         {&pc->LegWashing, &pc->blisterRemoving, &pc->nailCliping, &pc->nailShaping, &pc->nailPaint, &pc->uvLighting}},
        {&client3, "Amelia", CONSTANT::WHITE_SKIN,
         {&mc->handSanitize, &mc->hangnailRemoving, &mc->nailCliping, &mc->nailShaping, &mc->nailPaint, &mc->uvLighting},
         {&pc->LegWashing, &pc->calluseRemoving, &pc->nailCliping, &pc->nailShaping, &pc->nailPaint, &pc->uvLighting}},
        {&client4, "Sophia", CONSTANT::BROWN_SKIN,
         {&mc->handSanitize, &mc->nailCliping, &mc->nailShaping, &mc->nailPaint, &mc->uvLighting},
         {&pc->LegWashing, &pc->nailCliping, &pc->nailShaping, &pc->nailPaint, &pc->uvLighting}},
        {&client5, "Olivia", CONSTANT::BLACK_SKIN,
         {&mc->handSanitize, &mc->hangnailRemoving, &mc->cuticleRemoving, &mc->nailCliping, &mc->nailShaping,
          &mc->nailPaint, &mc->uvLighting},
         {&pc->LegWashing, &pc->blisterRemoving, &pc->calluseRemoving, &pc->nailCliping, &pc->nailShaping,
          &pc->nailPaint, &pc->uvLighting}},
    };
  } else {
    // Without both controllers the clients still get a name and skin but no steps, so the list is
    // never empty and the step getters return null.
    rows = {{&client1, "Emma", CONSTANT::WHITE_SKIN, {}, {}},
            {&client2, "Isabella", CONSTANT::BLACK_SKIN, {}, {}},
            {&client3, "Amelia", CONSTANT::WHITE_SKIN, {}, {}},
            {&client4, "Sophia", CONSTANT::BROWN_SKIN, {}, {}},
            {&client5, "Olivia", CONSTANT::BLACK_SKIN, {}, {}}};
  }
  clients.clear();
  for (Row& row : rows) {
    row.client->name = row.name;
    row.client->skinColor = row.skin;
    // Steps are added to the client's existing list while clients itself is cleared, so
    // BuildClients must run only once per controller or each list would double.
    row.client->manicureSteps.insert(row.client->manicureSteps.end(), row.manicure.begin(), row.manicure.end());
    row.client->pedicureSteps.insert(row.client->pedicureSteps.end(), row.pedicure.begin(), row.pedicure.end());
    clients.push_back(row.client);
  }
}

void LevelController::RepairStepPositions() {
  engine::Store& store = engine().store();
  const int index = store.GetInt(CONSTANT::CLIENT_INDEX);
  if (index < 0 || index >= static_cast<int>(clients.size())) return;
  const Client& who = *clients[static_cast<size_t>(index)];
  // A position past count + 1 cannot come from the game. When that half's completion flag says
  // it was finished, it is put at count + 1 (done); otherwise the half restarts at its first step
  // (the nail choices of finished steps stay stored).
  auto repair = [&](const char* key, const char* doneFlag, int count) {
    // With no steps there is no valid range to check against, so the stored position is left for a
    // scene that has them.
    if (count == 0) return;
    // For a client with 5 steps, positions 1 to 6 are accepted. A stored 9 becomes 6 when the
    // half's flag is 1, and 1 otherwise.
    const int repairValue = store.GetInt(doneFlag) == 1 ? count + 1 : 1;
    StoredKeys::ReadRepaired(store, key, 1, count + 1, 1, repairValue);
  };
  repair(CONSTANT::MANICURE_STEP, CONSTANT::MANICURE_COMPLETE, static_cast<int>(who.manicureSteps.size()));
  repair(CONSTANT::PEDICURE_STEP, CONSTANT::PEDICURE_COMPLETE, static_cast<int>(who.pedicureSteps.size()));
}

// These getters read the store on each call and nothing is cached, so a written position or level
// is seen at once.
int LevelController::GetLevelIndex() const { return engine().store().GetInt(CONSTANT::GAME_LEVEL); }
int LevelController::GetManicureStepIndex() const { return engine().store().GetInt(CONSTANT::MANICURE_STEP); }
int LevelController::GetPedicureStepIndex() const { return engine().store().GetInt(CONSTANT::PEDICURE_STEP); }

namespace {
template <class S>
S* StepAt(const std::vector<S*>& steps, int position) {
  if (steps.empty()) return nullptr;
  const int count = static_cast<int>(steps.size());
  // With 5 steps, position 6 gives the last step and position 0 the first. A caller that must tell
  // a finished half from its last step has to compare the stored position with the count.
  return steps[static_cast<size_t>(std::clamp(std::min(position, count), 1, count) - 1)];
}
}  // namespace

ManicureStep* LevelController::GetManicureStep() const {
  return client ? StepAt(client->manicureSteps, GetManicureStepIndex()) : nullptr;
}

PedicureStep* LevelController::GetPedicureStep() const {
  return client ? StepAt(client->pedicureSteps, GetPedicureStepIndex()) : nullptr;
}

// Brings the step flags and the screen in line with the store. It only ever sets isComplete and
// never clears it, so moving a position back does not reopen steps in memory.
void LevelController::UpdateClient(bool fullUpdate) {
  if (client) {
    const int m = GetManicureStepIndex();
    const int p = GetPedicureStepIndex();
    // Steps before the stored position are done: position 3 marks elements 0 and 1. The size test
    // keeps a position beyond the list from running past its end.
    for (int i = 0; i < m - 1 && i < static_cast<int>(client->manicureSteps.size()); ++i) {
      client->manicureSteps[static_cast<size_t>(i)]->isComplete = true;
    }
    for (int i = 0; i < p - 1 && i < static_cast<int>(client->pedicureSteps.size()); ++i) {
      client->pedicureSteps[static_cast<size_t>(i)]->isComplete = true;
    }
  }
  if (UIProgressBarView::instance) UIProgressBarView::instance->UpdateProgressBar();
  if (GlobalData::isPlayingManicure) {
    // The controller's full status update is asked for only when a half is started, not on each
    // step.
    if (fullUpdate) {
      if (ManicureController* mc = Controller::Manicure()) mc->UpdateStatus();
    }
    if (UIManicureView::instance && UIManicureView::instance->uIProgressBarView) {
      UIManicureView::instance->uIProgressBarView->UpdateProgressBar();
    }
  }
  if (GlobalData::isPlayingPedicure) {
    if (fullUpdate) {
      if (PedicureController* pc = Controller::Pedicure()) pc->UpdateStatus();
    }
    if (UIPedicureView::instance && UIPedicureView::instance->uIProgressBarView) {
      UIPedicureView::instance->uIProgressBarView->UpdateProgressBar();
    }
  }
  if (UIMenu::Instance) UIMenu::Instance->UpdateLevelText();
}

void LevelController::GoToNextManicureStep(bool checkLevel) {
  const int m = GetManicureStepIndex();
  // The position stops at count + 1: with 6 steps, 6 becomes 7 and 7 stays. The level check below
  // runs even if nothing moved.
  if (client && static_cast<int>(client->manicureSteps.size()) >= m) {
    engine().store().SetInt(CONSTANT::MANICURE_STEP, m + 1);
    UpdateClient(false);
  }
  if (checkLevel) CheckLevel();
}

void LevelController::GoToNextPedicureStep(bool checkLevel) {
  const int p = GetPedicureStepIndex();
  if (client && static_cast<int>(client->pedicureSteps.size()) >= p) {
    engine().store().SetInt(CONSTANT::PEDICURE_STEP, p + 1);
    UpdateClient(false);
  }
  if (checkLevel) CheckLevel();
}

void LevelController::CheckLevel() {
  if (!client) return;
  engine::Store& store = engine().store();
  const int m = GetManicureStepIndex();
  const int p = GetPedicureStepIndex();
  GameController* game = Controller::Game();
  // Each position is one more than the steps finished in its half, hence the 2. For 5 + 5 steps,
  // positions 6 and 6 give 10 and end the level, while 6 and 1 give 5 and lead to the other half.
  if (m + p - 2 >= static_cast<int>(client->manicureSteps.size() + client->pedicureSteps.size())) {
    engine::Log::Write("All Steps Completed");
    if (PoolerView::instance && PoolerView::instance->toolPoolerView) {
      PoolerView::instance->toolPoolerView->DestroyAllTools();
    }
    if (game) game->FinalResult();
    return;
  }
  // The half being played is taken to be the finished one, so call this only at the end of a half.
  // PlayPedicure may come back here if its half is over too, but then the sum above is reached, so
  // the two halves cannot keep calling each other.
  if (GlobalData::isPlayingManicure) {
    // This flag is what RepairStepPositions relies on to tell a finished half from a damaged
    // position. It is stored before PlayPedicure, which changes the play flags.
    store.SetInt(CONSTANT::MANICURE_COMPLETE, 1);
    store.SetInt(CONSTANT::AUTO_PLAY, 1);
    if (game) game->PlayPedicure();
  } else if (GlobalData::isPlayingPedicure) {
    store.SetInt(CONSTANT::PEDICURE_COMPLETE, 1);
    store.SetInt(CONSTANT::AUTO_PLAY, 1);
    if (game) game->PlayManicure();
  }
}

bool LevelController::GoToNextLevel() {
  // Without the clients nothing can be checked, so nothing may advance.
  if (!client) return false;
  c = 0;
  for (const PedicureStep* s : client->pedicureSteps) c += s->isComplete ? 0 : 1;
  for (const ManicureStep* s : client->manicureSteps) c += s->isComplete ? 0 : 1;
  // One unfinished step in either half refuses the advance before anything is stored or reported.
  if (c > 0) return false;

  engine::Store& store = engine().store();
  const int level = GetLevelIndex();
  GameController* game = Controller::Game();
  // Reported with the finished level's number and time, so it comes before the timer is zeroed and
  // the level is raised.
  AnalyticsService::LevelFinish(level, game ? game->levelFinsihTime : 0.0f);
  if (game) game->levelFinsihTime = 0.0f;

  // At INT_MAX the level stays put, as adding 1 would overflow.
  const int next = level < INT_MAX ? level + 1 : level;
  store.SetInt(CONSTANT::GAME_LEVEL, next);
  engine::Random& random = engine().random();
  store.SetInt(CONSTANT::CLIENT_DRESS, random.Range(0, 4));
  store.SetInt(CONSTANT::CLIENT_HAIR, random.Range(0, 3));

  const int count = static_cast<int>(clients.size());
  int index = 0;
  // Levels up to the client count follow the fixed order, so level 3 gets index 2. From level 6
  // on, with five clients, the index is drawn at random.
  if (next - 1 < count) {
    index = next - 1;
  } else if (count >= 2) {
    // The store still holds the finished level's client here, and the draw repeats until it
    // differs. The loop could not end with a single client, hence the test for at least two.
    const int previous = store.GetInt(CONSTANT::CLIENT_INDEX);
    do {
      index = random.Range(0, count);
    } while (index == previous);
  }
  store.SetInt(CONSTANT::CLIENT_INDEX, index);

  // Positions and completion flags are reset together; a flag left at 1 would make a later repair
  // treat the new half as finished.
  store.SetInt(CONSTANT::PEDICURE_STEP, 1);
  store.SetInt(CONSTANT::MANICURE_STEP, 1);
  store.SetInt(CONSTANT::PEDICURE_COMPLETE, 0);
  store.SetInt(CONSTANT::MANICURE_COMPLETE, 0);
  store.SetInt(CONSTANT::AUTO_PLAY, 0);
  // The client pointer and the step flags still belong to the finished level after this. The new
  // index takes effect when OnStart next picks the client.
  UpdateClient(false);
  return true;
}

// Writes the starting values outright, because CreateProgressKeys leaves existing valid keys
// alone. Only the store goes back to the start: the current client and steps already marked
// complete stay as they are in memory.
void LevelController::ResetAll() {
  engine::Store& store = engine().store();
  store.SetInt(CONSTANT::GAME_LEVEL, 1);
  store.SetInt(CONSTANT::PEDICURE_STEP, 1);
  store.SetInt(CONSTANT::MANICURE_STEP, 1);
  store.SetInt(CONSTANT::PEDICURE_COMPLETE, 0);
  store.SetInt(CONSTANT::MANICURE_COMPLETE, 0);
  store.SetInt(CONSTANT::AUTO_PLAY, 0);
  store.SetInt(CONSTANT::CLIENT_HAIR, 0);
  store.SetInt(CONSTANT::CLIENT_DRESS, 0);
  store.SetInt(CONSTANT::NAIL_SHAPE_TUTORIAL, 0);
  store.SetInt(CONSTANT::CLIENT_INDEX, 0);
  UpdateClient(false);
}
