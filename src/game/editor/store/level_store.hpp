#pragma once

#include "game/editor/store/level_server.hpp"
#include "game/editor/store/level_xml.hpp"

namespace game {

/// Saves, publishes and loads user levels, and asks the level server for the current version. It outlives scenes.
class LevelParser final : public Behaviour {
 public:
  using SharePayload = std::vector<std::pair<std::string, std::string>>;

  static constexpr int mycurrentVerion = 21;

  static inline Ref<LevelParser> mee;
  /// The codes of the level last saved or published, and of the one last loaded.
  static inline std::string _FileName, levelpath;
  static inline std::vector<level_xml::Element> allnodes;
  /// The elements of the level in the editor that could not be read, each with the piece that comes before it: saves
  /// write them back as they stood, in their place.
  static inline std::vector<std::pair<Ref<Object>, std::string>> unread_pieces;
  static inline Ref<ScreenText> displaytimer;
  static inline bool startime = false;
  /// Asks for the countdown to begin a new day.
  static inline bool dialychallenge = false;

  /// Shows while the level server is being asked.
  Ref<Object> loadingscreen;
  /// Tells the player how a save or a request went, on its object's parent.
  Ref<Text> notice;
  Ref<ScreenTexture> UpdatePopup, updateBtn, CloseBtn;
  std::string store_link, share_link, share_picture;

  std::string XmlizedString = "<main></main>";
  bool Uploaddone = false, UploadError = false;
  float sec = 0;
  int min = 0, hou = 0;
  std::string timedis;

  static void describe(Reflection<LevelParser>& r);

  /// The level XML of the pieces on the stage.
  static std::string getallobj_str();
  /// Six digits from 1 to 8.
  static std::string randomIDGenerator();
  /// Keeps the document for the next scene to rebuild, and loads that scene.
  static void parseLevelXMAndLCreateObjs(level_xml::Document document);
  /// Builds every sound element, and answers how many were faulty. The finish and the played list follow.
  static int loadMyObjectsAfterSceneLoad();
  /// To the marker of the level's length class. Answers false when the scene has a finish but not that marker.
  static bool place_finish();

  /// Keeps the editor's level on the device, or else publishes it.
  void saveToServer(bool local);
  void localSaveFun();
  void getLevelDataAt(const std::string& id, bool local);
  void ShowLoading();
  void HideLoading();
  /// An aborted upload counts as failed.
  void cancel_request();

  /// For a while, on the store's notice panel.
  void show_notice(std::string_view text);

  /// The update popup's tap handler.
  void forerrorpop(Vec2 position);
  static Routine hitCountPlay(std::string code);
  /// Waits for the page and gives its first 80 characters, padded with NULs; any failure gives the empty text.
  static std::string GetHtmlFromUri(const std::string& address);
  static SharePayload shareMyLevelCode(const std::string& code);

 private:
  void on_start() override;
  void on_frame() override;

  static std::string unused_code();
  void UploadXMLDataToParse();
  void UpdateMeForUpLoadxMLParse();
  void finish_publishing();
  void getOneLevelFromParse(const std::string& code);
  void finish_download(const web::Request& request);
  /// Refuses a level beyond the limit before anything of the last one is let go.
  void open_level(level_xml::Document document);
  void hide_notice();

  Routine getCurrentVerion();
  void slide_update_popup(bool shown);
  void gomenuf() { scenes::load("Menu"); }
  void count_down();

  level_server::Reply upload_, download_;
  bool offers_update_ = false;
};

}  // namespace game
