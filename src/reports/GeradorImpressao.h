#pragma once

#include <QString>
#include <memory>

#include "platform/relatorio/Relatorio.h"

class TGViewer;

// The printed form of a generator report: a fixed page frame (the state's
// court, the district, the title, the printing time and "page n of m" above;
// the forum and its address below) around the fields and captions the user
// placed, at their places, with their fonts. A group footer's fields count,
// sum or average the rows of each group (money exactly, through Dinheiro).

struct MolduraGerador {
    QString comarca;   // the district's name, printed in capitals
    QString forum;     // tblConfig.strForum
    QString endereco;  // its address lines
};

class TGPrinter {
  public:
    explicit TGPrinter(const TGViewer& relatorio) : relatorio_(relatorio) {}

    // A new report over `dados`, whose columns are named as the statement
    // of MontarInstrucao names them. Each call builds every element afresh.
    std::unique_ptr<relatorio::Relatorio> Montar(relatorio::FonteDados& dados,
                                                 const MolduraGerador& moldura) const;
    // The placed fields, captions, groups and totals on a report that has
    // its data and frame already (the launch pattern's report form).
    void MontarCorpo(relatorio::Relatorio& rel) const;

    // Screen pixels of the design surface in millimetres of the page.
    static double Milimetros(int pixels) { return pixels * 25.4 / 96.0; }

  private:
    const TGViewer& relatorio_;
};
