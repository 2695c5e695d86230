// The aggregate of the exercise program: the platform services and every state
// block of a run. Screen operations receive it whole, the way every call of an
// embeddable interpreter takes its state pointer.
#pragma once
#include <string>

#include "exercise/catalogue.h"
#include "exercise/records.h"
#include "interaction/interaction_state.h"
#include "platform/arena.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "scoring/grade_update.h"
#include "session/session_settings.h"
#include "session/session_state.h"
#include "title/fades.h"
#include "workscreen/work_ui.h"

namespace zr {

struct Planovia {
  explicit Planovia(Platform& p) : platform(p), ui(p) {}
  Planovia(const Planovia&) = delete;
  Planovia& operator=(const Planovia&) = delete;

  Platform& platform;               // graphics, devices, clock, files of the run
  WorkUi ui;                        // the working screen and its kit over the platform
  SessionSettings settings;         // launch option, series, rigour, limits, display switches
  SessionState session;             // who works, the display of the moment, the end of the session
  ScoringState score;               // levels, counters, clock, the results file
  GradeRules rules;                 // rigour, coefficients and appreciations of the grade
  AppreciationTable appreciations;  // the texts of Planovia.APR, read at start-up
  TitleState title;                 // fade table and colours of the opening and closing screens
  Exercise exercise;                // the exercise under way
  Catalogue catalogue;              // exercise files of the series, shuffled
  RenderState render;               // draw target, origins, display flags
  InteractionState interaction;     // the pupil's work on the exercise
  InteractionSettings moves;        // taquet rate and cross move mode, kept across exercises
  ExerciseArena arena;              // memory of one exercise, emptied before the next
  std::string folder;               // where the exercise files are: the current folder ("")
};

}  // namespace zr
