#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;
class TFormRelatorioBasico;
namespace relatorio {
class Banda;
class Texto;
}  // namespace relatorio

// What the execution reports share: their launch, their columns and the
// block that heads each convict.
namespace relatorios_execucao {

// Launches a convict report: none listed says "Nenhum resultado encontrado",
// a failure `falha`; `mostrar` (the preview when empty) takes the report.
// Answers whether a report was shown.
bool Lancar(QWidget* dono, const std::function<std::unique_ptr<TFormRelatorioBasico>()>& montar,
            const std::function<void(TFormRelatorioBasico&)>& mostrar,
            const QString& falha = QStringLiteral("Erro ao imprimir"));

// One column of a convict list: its heading and its field, dates as dd/mm/yyyy.
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
    bool data;
};

// The columns on the list's heading and line bands. Answers the headings, in
// the columns' order.
std::vector<relatorio::Texto*> Colunas(relatorio::Banda& cabecalho, relatorio::Banda& linha,
                                       std::initializer_list<Coluna> colunas);
// The sentence in days ("N dias") as a column at `x`.
void ColunaPena(relatorio::Banda& cabecalho, relatorio::Banda& linha, double x, double largura);

// One caption and field of the block that heads each convict.
struct Dado {
    const char* rotulo;
    const char* campo;
    double x, y;
};

// The block: captions 36 mm wide in bold, the fields beside them.
void BlocoDoApenado(relatorio::Banda& cabecalho, std::initializer_list<Dado> dados);

}  // namespace relatorios_execucao
