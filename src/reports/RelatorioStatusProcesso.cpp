/*
 * Lays out the landscape case-status reports in the constructor and leaves to PrepararComum what
 * changes from one run to the next. The case lines come from the main query; the parties come from
 * sqlParte, which is read once for the whole list and narrowed to one case at a time by partes_.
 * PrepararComum closes sqlParte, so the first case line printed afterwards makes LerPartes collect
 * the case numbers and open it again. The main query therefore has to hold its cases before the
 * parties section starts.
 */
#include "reports/RelatorioStatusProcesso.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The parties of every listed case, those not removed; a party of a secret
// case, or a secret link, is marked " *" (the row policy hides what the
// user may not see).
const QString kSqlParte = QStringLiteral(
    "select x.intProcessoId, pa.strParte ||\n"
    "       case when p.bolSegredoJustica = 'S' or x.bolSegredoJustica = 'S' then ' *' else ''"
    " end as strParte,\n"
    "       tp.strTipoParticipacao, tp.bolAtivoPassivo, ad.strAdvogado,\n"
    "       coalesce(pf.strMae, pj.strNomeFantasia) as strComplemento\n"
    "  from tblProcessoParte x\n"
    "  join tblProcesso p on p.intProcessoId = x.intProcessoId\n"
    "   and p.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
    "  join tblParte pa on pa.intParteId = x.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = x.intTipoParticipacaoId\n"
    "  left join tblParteFisica pf on pf.intParteId = x.intParteId\n"
    "  left join tblParteJuridica pj on pj.intParteId = x.intParteId\n"
    "  left join lateral (select a.strAdvogado from tblProcessoParteAdvogado ppa\n"
    "                       join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
    "                      where ppa.intProcessoParteId = x.intProcessoParteId\n"
    "                      order by a.strAdvogado limit 1) ad on true\n"
    " where x.intProcessoId = any(:Processos::int[])\n"
    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and x.bolParteExcluida = 'N'\n"
    " order by x.intProcessoId, tp.bolAtivoPassivo, x.intProcessoParteId, x.intParteId");

// Width in mm that the heading and captions are stretched to. The optional status column (261 +
// 16) and the lawyer column (194 + 83) end exactly on it.
constexpr double kLargura = 277;

// A column of the case line: caption, field, left edge and width. The constructor walks the table
// twice, for the captions under the court and for the values, so the two stay aligned.
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
};
// Each column starts 1 mm after the one before it ends: 17 + 48 = 65, next at 66. The last ends at
// 260, which leaves 261 onwards for the optional status column.
constexpr Coluna kColunas[] = {{"N. Antigo", "intProcessoId", 0, 16},
                               {"Num Único Processo", "strNumeroUnico", 17, 48},
                               {"Dta Dist.", "dtaDistribuicao", 66, 18},
                               {"Competência / Natureza", "strCompetenciaNatureza", 85, 40},
                               {"Classe CNJ / Tipo Ação", "strTipoAcao", 126, 52},
                               {"Ult. Movimento", "strTipoMovimento", 179, 62},
                               {"Dt.Ult.Mov", "dtaUltMovimento", 242, 18}};

}  // namespace

// partes_ is built on sqlParte, and members are initialised in the order the class declares them,
// so sqlParte has to stay declared before partes_. No query is opened here.
TRelatorioStatusProcesso::TRelatorioStatusProcesso(const QString& titulo, bool comStatusAtual)
    : sqlParte(Sessao().Conexao, kSqlParte), partes_(sqlParte, QStringLiteral("intProcessoId")) {
    rel.Paisagem();
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    Titulo->texto = titulo;
    Titulo->ret.setWidth(kLargura);
    // moveRight keeps the text's width and shifts it until its right edge meets the page width,
    // where setWidth would stretch it.
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);

    auto& faixaTitulo = rel.Titulo().Altura(12);
    // Starts empty, and PrepararComum does not fill it; that method sets LabCartorio only.
    labTitulo =
        &faixaTitulo.Rotulo({}, 0, 0, kLargura, 5).Nome(QStringLiteral("labTitulo")).Centro();
    LabCartorio =
        &faixaTitulo.Rotulo({}, 0, 6, kLargura, 5).Nome(QStringLiteral("LabCartorio")).Negrito();

    auto& porStatus = rel.AgruparPor(QStringLiteral("strProcessoStatus"));
    porStatus.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strProcessoStatus"), 0, 0.5, 150, 5)
        .Nome(QStringLiteral("grupoStatus"))
        .Negrito();
    auto& contagemStatus = rel.Contar(&porStatus);
    porStatus.Rodape()
        .Altura(6)
        .Formula(
            [&contagemStatus](const relatorio::Contexto& c) {
                // Runs while the report prints, after the constructor has ended. With 12 cases
                // under a status "X" it gives "Subtotal do Status X: 12".
                return QStringLiteral("Subtotal do Status ") +
                       c.Texto(QStringLiteral("strProcessoStatus")) + QStringLiteral(": ") +
                       QString::number(contagemStatus.Quantidade());
            },
            0, 0.5, 200, 5)
        .Nome(QStringLiteral("subtotalStatus"))
        .Negrito();

    auto& porVara = rel.AgruparPor(QStringLiteral("strVara"));
    // The height holds two lines: the court from 0.5 to 5.5 and the column captions from 5.5 to
    // 10.5.
    auto& cabecalhoVara = porVara.Cabecalho().Altura(11);
    cabecalhoVara.Rotulo(QStringLiteral("VARA:"), 0, 0.5, 12, 5).Negrito();
    cabecalhoVara.Campo(QStringLiteral("strVara"), 13, 0.5, 200, 5)
        .Nome(QStringLiteral("strVara"))
        .Negrito();
    for (const Coluna& c : kColunas)
        cabecalhoVara.Rotulo(QString::fromUtf8(c.titulo), c.x, 5.5, c.largura, 5).Negrito();
    if (comStatusAtual)
        cabecalhoVara.Rotulo(QStringLiteral("Status Atual"), 261, 5.5, 16, 5).Negrito();

    QRBand2->Altura(4.5);
    for (const Coluna& c : kColunas) {
        auto& campo = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4)
                          .Nome(QString::fromLatin1(c.campo));
        // Date columns are known by the prefix of their field: dtaDistribuicao and dtaUltMovimento
        // get the format, the others do not. A new date column needs that prefix to print the same
        // way.
        if (QLatin1String(c.campo).startsWith(QLatin1String("dta")))
            campo.Formato(QStringLiteral("dd/mm/yyyy"));
    }
    if (comStatusAtual)
        QRBand2->Campo(QStringLiteral("statusAtual"), 261, 0, 16, 4)
            .Nome(QStringLiteral("statusAtual"));
    // The judge has a child band of its own, so PrepararComum can switch it without touching the
    // case line.
    bandaJuiz = &QRBand2->Filha().Altura(4.5);
    bandaJuiz->Rotulo(QStringLiteral("Juiz:"), 17, 0, 10, 4).Negrito();
    bandaJuiz->Campo(QStringLiteral("strJuiz"), 28, 0, 150, 4).Nome(QStringLiteral("strJuiz"));

    auto& secaoPartes =
        rel.Principal().SubDetalhe(partes_).AoIniciar([this](const relatorio::Contexto& mestre) {
            // Returns before LerPartes, so the statement is not opened for parties nobody asked
            // for.
            if (!mostrarPartes_) {
                partes_.MostrarNenhuma();
                return;
            }
            // Only the first case opens the statement; the later ones just change the filter.
            // Three cases cost one statement and three calls of Filtrar.
            LerPartes();
            partes_.Filtrar(mestre.Campo("intProcessoId").AsLargeInt());
        });
    bandaPartes = &secaoPartes.Detalhe().Altura(4.5);
    // "Partes:" on the first party line of each case only.
    bandaPartes->Rotulo(QStringLiteral("Partes:"), 17, 0, 14, 4)
        .Nome(QStringLiteral("lblPartes"))
        .Negrito()
        .ImprimirSe([](const relatorio::Contexto& c) { return c.Ordem() == 1; });
    bandaPartes->Campo(QStringLiteral("strTipoParticipacao"), 32, 0, 40, 4)
        .Nome(QStringLiteral("strTipoParticipacao"));
    bandaPartes->Campo(QStringLiteral("strParte"), 73, 0, 120, 4).Nome(QStringLiteral("strParte"));
    bandaPartes->Campo(QStringLiteral("strAdvogado"), 194, 0, 83, 4)
        .Nome(QStringLiteral("strAdvogado"));

    QRBand3->Altura(16);
    notaSegredo = &QRBand3->Rotulo(QStringLiteral("* Partes em segredo de justiça"), 0, 7, 120, 4)
                       .Nome(QStringLiteral("notaSegredo"))
                       .Italico();
}

// Has to run before each print: it sets the flag the parties section reads and ends the previous
// run's reading.
void TRelatorioStatusProcesso::PrepararComum(const FiltroStatusProcesso& filtro) {
    mostrarPartes_ = filtro.mostrarPartes;
    // Without parties their statement reads nothing, should it be opened.
    sqlParte.Close();
    // The close above is needed with parties too: LerPartes returns at once while the statement is
    // active, so a second run would otherwise print from the first run's list. '{}' is the empty
    // PostgreSQL array, for which any() matches no row.
    if (!mostrarPartes_) {
        sqlParte.ParamByName("Processos") = QStringLiteral("{}");
        sqlParte.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    }
    // The note explains the " *" that kSqlParte puts after a name, so it goes when the parties go.
    notaSegredo->visivel = filtro.mostrarPartes;
    bandaJuiz->visivel = filtro.mostrarJuiz;
    LabCartorio->texto = filtro.cartorio ? QStringLiteral("SECRETARIA: ") + filtro.nomeCartorio
                                         : QStringLiteral("TODAS AS SECRETARIAS");
}

// The open statement is itself the mark that this run's parties were read; only PrepararComum
// resets it.
void TRelatorioStatusProcesso::LerPartes() {
    if (sqlParte.Active()) return;
    sqlParte.ParamByName("Processos") = relatorio::ArrayDeInteiros(
        relatorio::DadosQuery(sqlPrincipal), QStringLiteral("intProcessoId"));
    sqlParte.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlParte.Open();
}
