/*
 * Counts three kinds of pending work of the user's registry office and shows them as lines of a
 * dialog, each with a button that prints the matching report. The constructor builds the widgets
 * and then runs the counts, so TemAviso and the quantities are ready as soon as the object exists
 * and a caller can decide whether to show it. District and office come from the shared session,
 * both for the counts and for the reports on concluded cases. Each print button repeats the
 * choices of its count, so a change to a query here needs the same change in the report's filter.
 */
#include "shell/FormAviso.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "movements/FormRelatorioReceberProcessosConclusos.h"
#include "platform/CursorEspera.h"
#include "platform/db/Query.h"
#include "reports/FormFiltroRelatorioPrisaoDecretada.h"

namespace {

// Days after which a prisoner of the office is a notice.
constexpr int kDiasPreso = 30;

// The parties of the office's cases in progress whose latest custody event
// is an arrest older than kDiasPreso days, leaving out cases now at the
// appeal court (sent to sector 305 and not received back): what the
// prisoner report lists with the same choices.
const QString kSqlReuPreso = QStringLiteral(
    "select count(distinct pp.intProcessoParteId) as qtdreupreso"
    "  from tblProcesso p"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId"
    "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "  join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId"
    "   and pp.intMunicipioComarcaId = p.intMunicipioComarcaId and pp.bolParteExcluida = 'N'"
    "  join lateral (select ph.dtaEvento, te.bolPresoSolto"
    "                  from tblProcessoParteHistorico ph"
    "                  join tblTipoEvento te on te.intTipoEventoId = ph.intTipoEventoId"
    "                 where ph.intProcessoParteId = pp.intProcessoParteId"
    "                   and te.bolPresoSolto is not null"
    "                 order by ph.dtaEvento desc, ph.intProcessoParteHistoricoId desc"
    "                 limit 1) ult on ult.bolPresoSolto = 'P'"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and d.intCartorioId = :intCartorioId"
    "   and h.intProcessoStatusId = 1"
    "   and current_date - ult.dtaEvento::date > :intDiasPreso"
    "   and not exists (select from tblMovimento mr"
    "                    where mr.intMovimentoId = r.intMovimentoRemessaId"
    "                      and mr.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "                      and mr.intSetorDestinoId = 305"
    "                      and mr.dtaMovimento > coalesce("
    "                          (select mc.dtaMovimento from tblMovimento mc"
    "                            where mc.intMovimentoId = r.intMovimentoRecebimentoId"
    "                              and mc.intMunicipioComarcaId = r.intMunicipioComarcaId),"
    "                          '-infinity'))");

// The office's cases in progress with a conclusion at the given step: the
// office's distribution, the current status not 4, 5, 7 or 8.
const QString kSqlConclusosBase = QStringLiteral(
    "select count(distinct c.intProcessoId) as qtd"
    "  from tblProtocoloProcessoConcluso c"
    "  join tblProcessoReferencia r on r.intProcessoId = c.intProcessoId"
    "   and r.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId"
    "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and d.intCartorioId = :intCartorioId"
    "   and h.intProcessoStatusId not in (4, 5, 7, 8)"
    "   and c.bolFinalizado = 'N' and c.dtaConcluso is not null");
// Awaiting the judge's office.
const QString kSqlConclusosPendentes =
    kSqlConclusosBase + QStringLiteral(" and c.dtaConclusoRecebimento is null");
// Returned by the judge, awaiting the secretariat.
const QString kSqlPendenteSecretaria =
    kSqlConclusosBase +
    QStringLiteral(
        " and c.dtaConclusoRecebimento is not null"
        " and c.dtaMagistrado is not null and c.dtaMagistradoRecebimento is null");

// One line of the notice: its caption, the all-clear mark, the count and the
// print button, placed on row `linha` of the grid.
struct LinhaAviso {
    // Plain pointers for handing the widgets back: the group box passed to NovaLinhaAviso is their
    // parent and deletes them.
    QLabel* painel;
    QLabel* imagem;
    QLabel* quantidade;
    QPushButton* botao;
};
// Builds a line in the same four columns as the prisoner line, which the constructor lays out by
// hand. The suffix completes the object names: "Conclusos" gives pnlConclusos, imgConclusos and
// lblQtdConclusos, while the button's name is passed whole. The caller connects the button.
LinhaAviso NovaLinhaAviso(QGroupBox* grupo, QGridLayout* grade, int linha, const QString& sufixo,
                          const QString& legenda, const QString& botao) {
    LinhaAviso l;
    l.painel = new QLabel(legenda, grupo);
    l.painel->setObjectName(QStringLiteral("pnl") + sufixo);
    l.imagem = new QLabel(grupo);
    l.imagem->setObjectName(QStringLiteral("img") + sufixo);
    l.imagem->setPixmap(grupo->style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    l.imagem->setToolTip(QStringLiteral("Nenhuma pendência"));
    l.quantidade = new QLabel(grupo);
    l.quantidade->setObjectName(QStringLiteral("lblQtd") + sufixo);
    l.botao = new QPushButton(QStringLiteral("Imprimir"), grupo);
    l.botao->setObjectName(botao);
    // Push buttons in a dialog are auto-default by nature; turning that off keeps Enter from
    // starting a print.
    l.botao->setAutoDefault(false);
    grade->addWidget(l.painel, linha, 0);
    grade->addWidget(l.imagem, linha, 1);
    grade->addWidget(l.quantidade, linha, 2);
    grade->addWidget(l.botao, linha, 3);
    return l;
}

}  // namespace

// Replaceable as a whole, since it is a static function object; the default blocks until the
// window is closed.
std::function<void(TFormAviso&)> TFormAviso::Exibir = [](TFormAviso& aviso) { aviso.exec(); };

// The window is built without a minimise or maximise button. The counting comes last because it
// hides and shows widgets that must all exist by then.
TFormAviso::TFormAviso(QWidget* dono, std::function<void(const QString&)> avisar)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormAviso"));
    setWindowTitle(QStringLiteral("Informações"));

    grpInformacoes = new QGroupBox(QStringLiteral(" Informações Importantes "), this);
    grpInformacoes->setObjectName(QStringLiteral("grpInformacoes"));
    auto* linhas = new QGridLayout(grpInformacoes);
    pnlReuPreso = new QLabel(
        QStringLiteral(
            "    01 - Réus presos há mais de 30 dias vinculados a processos desta secretaria"),
        grpInformacoes);
    pnlReuPreso->setObjectName(QStringLiteral("pnlReuPreso"));
    imgReuPreso = new QLabel(grpInformacoes);
    imgReuPreso->setObjectName(QStringLiteral("imgReuPreso"));
    imgReuPreso->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    imgReuPreso->setToolTip(QStringLiteral("Nenhuma pendência"));
    lblQtdReuPreso = new QLabel(grpInformacoes);
    lblQtdReuPreso->setObjectName(QStringLiteral("lblQtdReuPreso"));
    btnReu = new QPushButton(QStringLiteral("Imprimir"), grpInformacoes);
    btnReu->setObjectName(QStringLiteral("btnReu"));
    // As on the other lines, Enter must not print; that leaves btnSair as the one auto-default
    // button.
    btnReu->setAutoDefault(false);
    connect(btnReu, &QPushButton::clicked, this, [this] { btnReuClick(); });
    linhas->addWidget(pnlReuPreso, 0, 0);
    linhas->addWidget(imgReuPreso, 0, 1);
    linhas->addWidget(lblQtdReuPreso, 0, 2);
    linhas->addWidget(btnReu, 0, 3);
    // The helper's widgets are copied into the public members below, because Contar reaches them
    // through those members.
    const LinhaAviso conclusos =
        NovaLinhaAviso(grpInformacoes, linhas, 1, QStringLiteral("Conclusos"),
                       QStringLiteral("    02 - Processos conclusos ao juiz e ainda não recebidos"),
                       QStringLiteral("btnConclusos"));
    pnlConclusos = conclusos.painel;
    imgConclusos = conclusos.imagem;
    lblQtdConclusos = conclusos.quantidade;
    btnConclusos = conclusos.botao;
    connect(btnConclusos, &QPushButton::clicked, this, [this] { btnConclusosClick(); });
    const LinhaAviso secretaria = NovaLinhaAviso(
        grpInformacoes, linhas, 2, QStringLiteral("Secretaria"),
        QStringLiteral("    03 - Processos devolvidos para a secretaria e ainda não recebidos"),
        QStringLiteral("btnSecretaria"));
    pnlSecretaria = secretaria.painel;
    imgSecretaria = secretaria.imagem;
    lblQtdSecretaria = secretaria.quantidade;
    btnSecretaria = secretaria.botao;
    connect(btnSecretaria, &QPushButton::clicked, this, [this] { btnSecretariaClick(); });

    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSair);
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(grpInformacoes);
    corpo->addLayout(botoes);
    resize(620, 200);
    new TGeometriaJanela(this);

    // MostrarRelatorio cannot be set yet at this point, which does no harm: counting does not
    // print, and the function is read only when a button is clicked.
    Contar(avisar);
}

// Runs the three counts one after the other on the session's connection. Each goes through the
// same local function, which is given the widgets of its line, so the lines follow one rule for
// what they show.
void TFormAviso::Contar(const std::function<void(const QString&)>& avisar) {
    // Cleared first and then only ever raised, so one line with work is enough to make the whole
    // window a notice.
    TemAviso = false;
    // Hides the changing part of every line before the first query. A line whose count is not
    // reached because an earlier one failed then shows its caption alone, and not an all-clear
    // mark that nobody checked.
    for (QWidget* w : std::initializer_list<QWidget*>{
             btnReu, lblQtdReuPreso, imgReuPreso, btnConclusos, lblQtdConclusos, imgConclusos,
             btnSecretaria, lblQtdSecretaria, imgSecretaria})
        w->hide();
    TSessao& sessao = Sessao();
    // One count: its wait notice, its statement, then its line shows the
    // count and the button, or the all-clear mark.
    const auto contar = [&](const QString& aviso, const QString& sql, const char* coluna,
                            int tempoLimite, int& quantidade, QLabel* imagem, QLabel* rotulo,
                            QPushButton* botao) {
        // The notice goes up before the statement, since the query holds this thread until it
        // ends.
        if (avisar) avisar(aviso);
        Query contagem(sessao.Conexao, sql);
        contagem.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        contagem.ParamByName("intCartorioId") = sessao.CartorioId;
        // Only the prisoner query has this parameter; asking first lets the same code serve the
        // other two.
        if (contagem.FindParam("intDiasPreso")) contagem.ParamByName("intDiasPreso") = kDiasPreso;
        // A limit of 0 leaves the query's own limit in place.
        if (tempoLimite > 0) contagem.CommandTimeout = tempoLimite;
        contagem.Open();
        // The queries return a bare count, so there is one row even when nothing is pending, and
        // its value is then 0.
        quantidade = contagem.FieldByName(QString::fromLatin1(coluna)).AsInteger();
        if (quantidade > 0) TemAviso = true;
        // With 3 pending, the line shows "(3)" and the button; with 0 the text becomes "(0)" but
        // stays hidden, and the mark appears instead.
        rotulo->setText(QStringLiteral("(") + QString::number(quantidade) + QStringLiteral(")"));
        botao->setVisible(quantidade > 0);
        rotulo->setVisible(quantidade > 0);
        imagem->setVisible(quantidade == 0);
    };
    try {
        // The custody query looks up the latest event of each party, so it alone is given a time
        // limit of its own, 60.
        contar(QStringLiteral("Por favor, aguarde! Verificando réus presos."), kSqlReuPreso,
               "qtdreupreso", 60, QtdReuPreso, imgReuPreso, lblQtdReuPreso, btnReu);
        contar(QStringLiteral("Por favor, aguarde! Verificando processos conclusos ao juiz."),
               kSqlConclusosPendentes, "qtd", 0, QtdConclusosPendentes, imgConclusos,
               lblQtdConclusos, btnConclusos);
        contar(
            QStringLiteral("Por favor, aguarde! Verificando processos pendentes de recebimento na "
                           "secretaria."),
            kSqlPendenteSecretaria, "qtd", 0, QtdPendenteSecretaria, imgSecretaria,
            lblQtdSecretaria, btnSecretaria);
    } catch (const std::exception&) {
        // A count that fails ends the counting; what was found stands.
    }
    // Outside the try block, so the wait notice is taken down after a failed count as well.
    if (avisar) avisar(QString());
}

// Drives the prisoner report's filter form from code, without showing it: it is prepared, given
// the choices of the count and told to print.
void TFormAviso::btnReuClick() {
    CursorEspera ampulheta;
    try {
        TFormFiltroRelatorioPrisaoDecretada filtro(this);
        // The same constant feeds the query, which tests for more than 30 days: an arrest 31 days
        // old is counted and one exactly 30 days old is not.
        filtro.MaisDeDiasPreso = kDiasPreso;
        // Passes on this window's way of showing reports, so whoever replaced it here gets this
        // report too.
        filtro.Mostrar = MostrarRelatorio;
        // Called by hand because the form is never shown from here. The choices follow it, so that
        // its preparation cannot replace them.
        filtro.FormShow();
        filtro.chkTodosStatus->setChecked(false);
        // Status 1 is the one kSqlReuPreso keeps, and leaving out the cases sent away matches its
        // "not exists" part; otherwise the list and the count would differ.
        filtro.IntProcessoStatusId->SetLookupValue(QStringLiteral("1"));
        filtro.chkIncluirRemetidos->setChecked(false);
        filtro.btnImprimirClick();
    } catch (const std::exception&) {
        // A failed print leaves nothing open and says nothing.
    }
}

void TFormAviso::btnConclusosClick() {
    // False asks for the cases the judge's office has yet to receive, the second line of the
    // notice.
    ImprimirConclusos(false);
}

void TFormAviso::btnSecretariaClick() {
    // True asks for the cases sent back that the secretariat has yet to receive, the third line.
    ImprimirConclusos(true);
}

// Prints either report on concluded cases from one form: the flag picks both the title and the
// filter, which must go together.
void TFormAviso::ImprimirConclusos(bool devolvidos) {
    CursorEspera ampulheta;
    try {
        TFormRelatorioReceberProcessosConclusos relatorio;
        relatorio.Titulo->texto =
            devolvidos ? QStringLiteral("RELATÓRIO DE PROCESSOS DEVOLVIDOS PARA A SECRETARIA")
                       : QStringLiteral("RELATÓRIO DE PROCESSOS CONCLUSOS AO JUIZ");
        relatorio.subTitulo->texto = QStringLiteral("-- Não recebidos --");
        // The count has no date range, so the report shows no period.
        relatorio.lblPeriodo->texto.clear();
        // The filter is set before Abrir, which is what runs the report for the district and
        // office.
        relatorio.Filtrar(devolvidos
                              ? TFormRelatorioReceberProcessosConclusos::kAguardandoSecretaria
                              : TFormRelatorioReceberProcessosConclusos::kAguardandoGabinete);
        relatorio.Abrir(Sessao().ComarcaId, Sessao().CartorioId);
        // The report is a local object: a function put in MostrarRelatorio gets a reference that
        // is valid only during the call and must not keep it.
        if (MostrarRelatorio)
            MostrarRelatorio(relatorio);
        else
            relatorio.Visualizar(this);
    } catch (const std::exception&) {
        // A failed print leaves nothing open and says nothing.
    }
}
