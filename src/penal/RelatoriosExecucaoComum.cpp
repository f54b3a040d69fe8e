/*
 * Gives the execution reports a common way to be launched and laid out. Lancar has the caller's
 * function make and open a report, then either says that nothing was found or hands the report on
 * for display. The other functions are called while a report is being built and place captions and
 * fields at matching positions on the bands they receive. They keep no state of their own.
 */
#include "penal/RelatoriosExecucaoComum.h"

#include "framework/FormRelatorioBasico.h"
#include "framework/LancamentoRelatorio.h"
#include "platform/Mensagens.h"

namespace relatorios_execucao {

bool Lancar(QWidget* dono, const std::function<std::unique_ptr<TFormRelatorioBasico>()>& montar,
            const std::function<void(TFormRelatorioBasico&)>& mostrar, const QString& falha) {
    bool mostrado = false;
    lancamento::LancarRelatorio(
        montar,
        [&](TFormRelatorioBasico& relatorio) {
            // `montar` has to return the report with sqlPrincipal already open and on its first
            // row; being at the end there means no rows. The return leaves `mostrado` false.
            if (relatorio.sqlPrincipal.Eof()) {
                MessageDlg(QStringLiteral("Nenhum resultado encontrado"), TipoMensagem::Informacao,
                           Botoes::Ok);
                return;
            }
            mostrado = true;
            if (mostrar)
                mostrar(relatorio);
            else
                relatorio.Visualizar(dono);
        },
        [falha](const QString&) { return falha; });
    return mostrado;
}

// The pointers refer to the very texts on the heading band, so a caller can still change a heading
// afterwards, finding it by the column's index.
std::vector<relatorio::Texto*> Colunas(relatorio::Banda& cabecalho, relatorio::Banda& linha,
                                       std::initializer_list<Coluna> colunas) {
    std::vector<relatorio::Texto*> titulos;
    for (const Coluna& c : colunas) {
        titulos.push_back(&cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5)
                               .Negrito()
                               .Tamanho(8));
        auto& campo = linha.Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        if (c.data) campo.Formato(QStringLiteral("dd/mm/yyyy"));
    }
    return titulos;
}

void ColunaPena(relatorio::Banda& cabecalho, relatorio::Banda& linha, double x, double largura) {
    cabecalho.Rotulo(QStringLiteral("Pena"), x, 0, largura, 5).Negrito().Tamanho(8);
    linha
        .Formula(
            [](const relatorio::Contexto& c) {
                // An empty value prints blank instead of a lone " dias"; 365 prints as "365 dias".
                const QString dias = c.Texto(u"intPenaEmDias");
                return dias.isEmpty() ? QString() : dias + QStringLiteral(" dias");
            },
            x, 0, largura, 4.5)
        .Nome(QStringLiteral("intPenaEmDias"))
        .Tamanho(8);
}

void BlocoDoApenado(relatorio::Banda& cabecalho, std::initializer_list<Dado> dados) {
    for (const Dado& d : dados) {
        cabecalho.Rotulo(QString::fromUtf8(d.rotulo), d.x, d.y, 36, 5).Negrito().Tamanho(8);
        // Caption and field take 36 + 54 = 90 units together, so two entries on the same line need
        // their `x` at least 90 apart.
        auto& campo = cabecalho.Campo(QString::fromLatin1(d.campo), d.x + 36, d.y, 54, 5)
                          .Nome(QString::fromLatin1(d.campo))
                          .Tamanho(8);
        // Dado has no date flag: the "dta" prefix of the column name decides. A date column
        // aliased to another name would miss the format.
        if (QLatin1String(d.campo).startsWith(QLatin1String("dta")))
            campo.Formato(QStringLiteral("dd/mm/yyyy"));
    }
}

}  // namespace relatorios_execucao
