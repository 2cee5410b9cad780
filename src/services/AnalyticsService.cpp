/*
 * Turns game events into two outgoing streams. Plain names go through Report to the social app
 * events, while level and stage progress is packed as typed parameters, turned into JSON and
 * appended to the event log under "analytics". The component's only part is to start the social
 * service; the reporting calls are static and need no instance. ReportToFirebase and LevelProgress
 * accept their calls and send nothing.
 */
#include "services/AnalyticsService.hpp"

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/EventLog.hpp"
#include "platform/Log.hpp"
#include "services/SocialAppEvents.hpp"

namespace {

// A float sent as the shortest decimal that reads back as the same float, so 12.5f arrives as
// 12.5 and 0.1f as 0.1 rather than 0.10000000149011612.
double FloatForJson(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // If the text form cannot be made, the plain widened value is sent, extra digits included.
  if (ec != std::errc()) return static_cast<double>(value);
  double out = 0.0;
  std::from_chars(buffer, end, out);
  return out;
}

// The ordered object keeps the parameters in the order given. A repeated key keeps its first place
// and takes the last value.
nlohmann::ordered_json ToJson(const AnalyticsParams& params) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) {
    if (const int* i = std::get_if<int>(&value)) {
      out[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      out[key] = FloatForJson(*f);
    } else {
      // With int and float ruled out, string is the only alternative left, so this get cannot
      // throw. A new type in AnalyticsValue needs its own branch above.
      out[key] = std::get<std::string>(value);
    }
  }
  return out;
}

}  // namespace

void AnalyticsService::OnCreate() {
  // An already running service is only activated; "game_start" is reported solely from
  // InitCallback, so it is not sent on this path.
  if (SocialAppEvents::IsInitialized()) {
    SocialAppEvents::ActivateApp();
  } else {
    SocialAppEvents::Init(*this, &AnalyticsService::InitCallback, [](bool) {});
  }
}

void AnalyticsService::InitCallback() {
  if (SocialAppEvents::IsInitialized()) {
    SocialAppEvents::ActivateApp();
    ReportToFacebook(GAME_START);
  } else {
    engine::Log::Write("Failed to Initialize the Facebook SDK");
  }
}

void AnalyticsService::Report(const std::string& sceneName) { ReportToFacebook(sceneName); }

void AnalyticsService::ReportToFacebook(const std::string& eventName) { SocialAppEvents::LogAppEvent(eventName); }

void AnalyticsService::ReportToFirebase(const std::string& eventName) { (void)eventName; }

void AnalyticsService::ReportToAppMetric(const std::string& eventName, const AnalyticsParams& param) {
  engine::EventLog::Append("analytics", eventName, ToJson(param));
}

void AnalyticsService::LogAchievedLevelEvent(const std::string& level) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // The "fb_" names are Facebook's predefined ones for a reached level and must stay exactly as
  // spelled.
  params["fb_level"] = level;
  SocialAppEvents::LogAppEvent("fb_mobile_level_achieved", params);
}

void AnalyticsService::LevelStart(int levelIndex) {
  // The time is an integer 0 here but a float on finish: level 3 starts as level 3, time 0 and may
  // finish as level 3, time 12.5.
  ReportToAppMetric(LEVEL_STARTED, {{"level", levelIndex}, {"time", 0}});
}

void AnalyticsService::LevelFinish(int levelIndex, float finsihTime) {
  ReportToAppMetric(LEVEL_ACHIEVED, {{"level", levelIndex}, {"time", finsihTime}});
}

void AnalyticsService::StageStart(int levelIndex, int stageIndex, const std::string& name) {
  engine::Log::Debug("stage_start " + std::to_string(levelIndex) + " " + std::to_string(stageIndex));
  ReportToAppMetric("stage_start", {{"level", levelIndex}, {"stage", stageIndex}, {"name", name}, {"time", 0}});
}

void AnalyticsService::StageFinish(int levelIndex, int stageIndex, const std::string& name, float finsihTime) {
  ReportToAppMetric("stage_finish",
                    {{"level", levelIndex}, {"stage", stageIndex}, {"name", name}, {"time", finsihTime}});
}

void AnalyticsService::LevelProgress(int levelIndex) { (void)levelIndex; }
