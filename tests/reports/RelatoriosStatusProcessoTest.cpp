// The case-status reports on the hand-counted district of
// DistritoEstatistica.h: the database's past-date and changes procedures,
// the current-status statement's markers, the reports laid out, and the
// selection dialog in its three modes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/relatorio/Documento.h"
#include "reports/AberturasEstatisticas.h"
#include "reports/DistritoEstatistica.h"
#include "reports/FormRelatorioProcessoStatus.h"
#include "reports/FormRelatorioProcessoStatusAtual.h"
#include "reports/Formselecionastatusprocesso2.h"

namespace {

// Gathers the element's texts page by page, in the order each page holds them, so a test can check
// order and number of lines across page breaks. If no page holds the element the list is empty,
// which the later isEmpty checks rely on.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

// A row chosen as the clerk chooses it.
void Escolher(TwwDBLookupCombo* lista, const QString& valor) {
    // Qt sends activated when the user picks a row, not when code sets one, so it is emitted by
    // hand. The value goes in first because the handler must find the new row already current.
    lista->SetLookupValue(valor);
    emit lista->activated(lista->currentIndex());
}

// One joined string lets a single comparison check values, order and count, and a failure prints
// the whole list. An empty list gives "", as the case starting on 16 August expects.
std::string T(const QStringList& textos) {
    return textos.join(u'|').toStdString();
}

class RelatoriosStatusProcesso : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so it has to be
        // tested here before the district's SQL is run on a setup that did not finish.
        if (HasFatalFailure()) return;
        ExecutarAdmin(kDistritoEstatistica);
    }

    // The district is set after the login, so this value is the one that stands. The default 2102
    // is the district written into both procedure calls below.
    void Entrar(const char* papel, int comarca = 2102) {
        EntrarComoPapel(QString::fromLatin1(papel));
        sessao->ComarcaId = comarca;
    }

    // "case:status" of every row of the statement.
    QStringList Casos(const QString& sql, const QVariantList& valores) {
        Query q(sessao->Conexao, sql);
        // Values are bound by position: the first goes to :p0, the second to :p1 and so on. A list
        // must therefore follow the numbering of the statement's parameters, and all of them are
        // bound before Open.
        for (int i = 0; i < valores.size(); ++i)
            q.ParamByName(QStringLiteral("p%1").arg(i)) = valores[i];
        q.Open();
        QStringList linhas;
        // Rows are kept as the statement returns them, without sorting or dropping repeats, so the
        // expected lists also check the procedure's order and a case may appear twice.
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("intProcessoId").AsString() + u':' +
                          q.FieldByName("strProcessoStatus").AsString();
        return linhas;
    }
};

// A default QVariant holds no value and stands for SQL null: an absent final day, status or costs
// flag in the calls below.
const QVariant kNulo;

// The collection at a date: the status in force at the end of the final day
// (an empty final day is the initial one); a case closed before the period
// and not changed within it is gone; each filter narrows it.
TEST_F(RelatoriosStatusProcesso, EpocaListaOAcervoDaData) {
    Entrar("rolDistribuicao");
    const QString sql = QStringLiteral(
        "select * from sp_RelatorioStatusProcesso_Epoca(2102, :p0::date, :p1::date, :p2, :p3, :p4,"
        " :p5, :p6, :p7, :p8, :p9)");
    // The fields from inicio to ordem follow :p0 to :p9. A filter of 0 and a costs flag of "N"
    // narrow nothing: "agosto" passes only those and gets four cases.
    struct Caso {
        const char* nome;
        QDate inicio;
        QVariant fim;
        int status, cartorio, natureza, competencia, tipoAcao, classe;
        const char* custas;
        int ordem;
        QStringList linhas;
    };
    const QDate ago1(2025, 8, 1);
    const QVariant ago31 = QDate(2025, 8, 31);
    // From "status" to "custas pendentes" each entry changes one filter of "agosto", so the
    // missing rows are that filter's doing. Ids of different kinds overlap: 96602 under classe is
    // a class, and the case it finds is 96601. The last entry combines two filters: status 1 drops
    // 96602, which has status 7, and office 9660 drops 96603, which belongs to 9661.
    const Caso casos[] = {
        // 96604 comes only in December; 96602 was written off on 15 August.
        {"agosto",
         ago1,
         ago31,
         0,
         0,
         0,
         0,
         0,
         0,
         "N",
         1,
         {"96602:Baixado", "96601:Tramitando", "96605:Tramitando", "96603:Tramitando"}},
        // Closed before 1 September and not changed on it.
        {"um dia",
         QDate(2025, 9, 1),
         kNulo,
         0,
         0,
         0,
         0,
         0,
         0,
         "N",
         1,
         {"96601:Tramitando", "96605:Tramitando", "96603:Tramitando"}},
        {"status", ago1, ago31, 7, 0, 0, 0, 0, 0, "N", 1, {"96602:Baixado"}},
        {"secretaria", ago1, ago31, 0, 9661, 0, 0, 0, 0, "N", 1, {"96603:Tramitando"}},
        {"natureza", ago1, ago31, 0, 0, 2, 0, 0, 0, "N", 1, {"96602:Baixado"}},
        {"competência", ago1, ago31, 0, 0, 0, 9661, 0, 0, "N", 1, {"96602:Baixado"}},
        {"tipo de ação", ago1, ago31, 0, 0, 0, 0, 1, 0, "N", 1, {"96605:Tramitando"}},
        {"classe", ago1, ago31, 0, 0, 0, 0, 0, 96602, "N", 1, {"96601:Tramitando"}},
        {"custas pendentes", ago1, ago31, 0, 0, 0, 0, 0, 0, "S", 1, {"96602:Baixado"}},
        // Within the court: by distribution date.
        {"por distribuição",
         ago1,
         ago31,
         1,
         9660,
         0,
         0,
         0,
         0,
         "N",
         3,
         {"96601:Tramitando", "96605:Tramitando"}},
    };
    for (const Caso& c : casos) {
        // All entries share one assertion, so the trace names the entry that failed. EXPECT lets
        // the remaining ones still run.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(T(Casos(sql, {c.inicio, c.fim, c.status, c.cartorio, c.natureza, c.competencia,
                                c.tipoAcao, c.classe, QString::fromLatin1(c.custas), c.ordem})),
                  T(c.linhas));
    }
}

// One row per change within the period, up to the final day's last second.
TEST_F(RelatoriosStatusProcesso, MudancasDoPeriodo) {
    Entrar("rolCartorio");
    // Here "all" is null rather than the 0 of the past-date procedure, and the casts give a null
    // parameter its type. Only period, status and costs flag vary; the other arguments stay fixed.
    const QString sql = QStringLiteral(
        "select * from sp_RelatorioMudancaStatusProcesso(2102, :p0::timestamp, :p1::timestamp,"
        " :p2::integer, null, null, null, null, null, :p3::char(1), '1')");
    // The hour must be written as HH:mm:ss, the form QTime reads by default; other text would give
    // an invalid time.
    const auto dia = [](int m, int d, const char* hora) {
        return QDateTime(QDate(2025, m, d), QTime::fromString(QString::fromLatin1(hora)));
    };
    // Case 96602 comes twice because it changed status twice in the year.
    EXPECT_EQ(T(Casos(sql, {dia(1, 1, "00:00:00"), dia(12, 31, "23:59:59"), kNulo, kNulo})),
              "96602:Baixado|96601:Tramitando|96602:Tramitando");
    EXPECT_EQ(T(Casos(sql, {dia(8, 15, "00:00:00"), dia(8, 15, "23:59:59"), 7, kNulo})),
              "96602:Baixado");
    // Starting one day after the write-off of 15 August leaves no change to list, so the initial
    // bound really cuts.
    EXPECT_EQ(T(Casos(sql, {dia(8, 16, "00:00:00"), dia(12, 31, "23:59:59"), kNulo, kNulo})), "");
    // The costs flag selects the case, not the change: 96602 keeps its earlier Tramitando row too,
    // while 96601 disappears.
    EXPECT_EQ(
        T(Casos(sql, {dia(1, 1, "00:00:00"), dia(12, 31, "23:59:59"), kNulo, QStringLiteral("S")})),
        "96602:Baixado|96602:Tramitando");
}

// Every "all" leaves only the district's condition, the other markers
// comments; each choice its fixed fragment, its value bound.
TEST_F(RelatoriosStatusProcesso, StatusAtualTrocaSoOsMarcadoresEscolhidos) {
    Entrar("rolCartorio");
    FiltroStatusProcesso todos;
    TFormRelatorioProcessoStatusAtual relatorio;
    // Preparar turns the filter into the statement, so it comes before Sql is read.
    relatorio.Preparar(todos);
    const QString sql = relatorio.Sql();
    EXPECT_TRUE(sql.contains(QStringLiteral("p.intMunicipioComarcaId = :intMunicipioComarcaId")));
    // A marker is a whole line, and SQL takes it as a comment until a fragment replaces it. The
    // line breaks on both sides make the search match the bare marker and not a longer line that
    // begins with it.
    for (const char* marcador : {"--3", "--4", "--5", "--6", "--8", "--9"})
        EXPECT_TRUE(sql.contains(QStringLiteral("\n") + QString::fromLatin1(marcador) + u'\n'))
            << marcador;
    // This holds only while the fixed part of the statement has no "AND " of its own; adding one
    // there would break this check even with every filter open.
    EXPECT_FALSE(sql.contains(QStringLiteral("AND ")));

    struct Caso {
        const char* nome;
        FiltroStatusProcesso filtro;
        const char* fragmento;
        // Text that must be gone: the marker the fragment replaced, or the rival fragment that
        // must not be chosen.
        const char* ausente;
    };
    FiltroStatusProcesso natureza;
    // One field serves two filters. With naturezaEscolhida set, the 2 is compared with the nature
    // column through :intCompetenciaNatureza, and the competence condition must not appear.
    natureza.competencia = 2;
    natureza.naturezaEscolhida = true;
    FiltroStatusProcesso custas;
    custas.status = 7;
    custas.soBaixadosCustasPendentes = true;
    // The costs option stays set while the status becomes 1, so the costs condition must give way
    // to the ordinary status condition.
    FiltroStatusProcesso custasOutroStatus = custas;
    custasOutroStatus.status = 1;
    FiltroStatusProcesso juiz;
    juiz.juiz = 9660;
    juiz.mostrarJuiz = true;
    FiltroStatusProcesso tipo;
    // The same sharing as with nature: tipoAcaoEscolhido makes the 1 an action type instead of a
    // class.
    tipo.classe = 1;
    tipo.tipoAcaoEscolhido = true;
    const Caso casos[] = {
        {"natureza", natureza, "AND p.intNaturezaId = :intCompetenciaNatureza",
         "intCompetenciaId = :"},
        {"status 7 e custas", custas, "AND p.bolBaixadoComCustasPendente = 'S'", "--8\n"},
        {"custas sem o status 7", custasOutroStatus, "AND psh.intProcessoStatusId",
         "bolBaixadoComCustasPendente = 'S'"},
        {"juiz", juiz, "AND d.intJuizId = :intJuizId", "--9\n"},
        {"tipo de ação", tipo, "AND p.intTipoAcaoId = :intClasseTipoAcao", "--6\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new report for each entry, so no fragment placed for one filter can be found under the
        // next.
        TFormRelatorioProcessoStatusAtual r;
        r.Preparar(c.filtro);
        EXPECT_TRUE(r.Sql().contains(QString::fromUtf8(c.fragmento)));
        EXPECT_FALSE(r.Sql().contains(QString::fromUtf8(c.ausente)));
    }
}

// The current status laid out: groups, the parties once per case ("Partes:"
// on the first line, the removed party left out), the judge line when
// asked; without parties neither their lines nor the secrecy note.
TEST_F(RelatoriosStatusProcesso, StatusAtualComESemPartes) {
    Entrar("rolCartorio");
    FiltroStatusProcesso filtro;
    filtro.cartorio = 9660;
    filtro.nomeCartorio = QStringLiteral("Secretaria de Estatística");
    filtro.mostrarJuiz = true;
    {
        TFormRelatorioProcessoStatusAtual relatorio;
        relatorio.Preparar(filtro);
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(T(Textos(doc, QStringLiteral("LabCartorio"))),
                  "SECRETARIA: Secretaria de Estatística");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("intProcessoId"))), "96602|96601");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("grupoStatus"))), "Baixado|Tramitando");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("subtotalStatus"))),
                  "Subtotal do Status Baixado: 1|Subtotal do Status Tramitando: 1");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("strParte"))), "Maria Autora|João Réu");
        // Two party lines but one label: both parties belong to the same case, and the label goes
        // with the first of them.
        EXPECT_EQ(Textos(doc, QStringLiteral("lblPartes")).size(), 1);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("strJuiz"))), "Juíza da Estatística");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("notaSegredo"))), "* Partes em segredo de justiça");
        // The stored number has 11 digits and is printed 25 wide, so 14 zeros go in front.
        EXPECT_EQ(T(Textos(doc, QStringLiteral("strNumeroUnico"))),
                  QStringLiteral("00966012025").rightJustified(25, u'0').toStdString());
    }
    // The office stays the same, so the lines seen in the first report can be missing from the
    // second only because of these two switches.
    filtro.mostrarPartes = false;
    filtro.mostrarJuiz = false;
    TFormRelatorioProcessoStatusAtual relatorio;
    relatorio.Preparar(filtro);
    const relatorio::Documento doc = relatorio.Gerar();
    EXPECT_TRUE(Textos(doc, QStringLiteral("strParte")).isEmpty());
    EXPECT_TRUE(Textos(doc, QStringLiteral("notaSegredo")).isEmpty());
    EXPECT_TRUE(Textos(doc, QStringLiteral("strJuiz")).isEmpty());
}

// The past date and the changes: the period captions, the current status
// beside the status then, the changes' title by status and order.
TEST_F(RelatoriosStatusProcesso, EpocaEMudancasTitulos) {
    Entrar("rolCartorio");
    FiltroStatusProcesso epoca;
    // Mode 3 is the past-date report. No final day is given, so it covers 1 August alone.
    epoca.modo = 3;
    epoca.inicio = QDate(2025, 8, 1);
    epoca.ordem = 2;
    {
        TFormRelatorioProcessoStatus relatorio;
        relatorio.Preparar(epoca);
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(T(Textos(doc, QStringLiteral("LabInicial"))), "01/08/2025");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("labTitulo"))), "Ordenado por Classe CNJ/Tipo Ação");
        EXPECT_EQ(T(Textos(doc, QStringLiteral("LabCartorio"))), "TODAS AS SECRETARIAS");
        // On 1 August case 96602 was still Tramitando; the Baixado here is its present status,
        // reached on 15 August.
        EXPECT_EQ(T(Textos(doc, QStringLiteral("statusAtual"))),
                  "Baixado|Tramitando|Tramitando|Tramitando");
    }
    FiltroStatusProcesso mudancas;
    mudancas.modo = 4;
    mudancas.inicio = QDate(2025, 1, 1);
    mudancas.fim = QDate(2025, 12, 31);
    mudancas.ordem = 3;
    struct Caso {
        // An empty optional means every status and selects the general title; a value puts the
        // status name in the title.
        std::optional<int> status;
        const char* titulo;
        const char* casos;
    };
    const Caso casos[] = {
        {std::nullopt,
         "RELATÓRIO DE PROCESSOS C/ STATUS ALTERADOS POR PERÍODO  (Ordenado por Data de "
         "Distribuição)",
         "96602|96601|96602"},
        {7, "RELATÓRIO DE PROCESSOS Baixado POR PERÍODO  (Ordenado por Data de Distribuição)",
         "96602"},
    };
    for (const Caso& c : casos) {
        mudancas.status = c.status;
        // The name is set for both entries, but only the one with a status may print it, and with
        // single spaces around it despite those it carries.
        mudancas.nomeStatus = QStringLiteral(" Baixado ");
        // The changes of mode 4 are printed by the current-status form, not by the form used for
        // mode 3 above.
        TFormRelatorioProcessoStatusAtual relatorio;
        relatorio.Preparar(mudancas);
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(T(Textos(doc, QStringLiteral("labTitulo"))), c.titulo);
        EXPECT_EQ(T(Textos(doc, QStringLiteral("intProcessoId"))), c.casos);
    }
}

// The dialog by mode; a clerk's office locked; the checks in their order;
// status 7 shows its option; "&Imprimir" builds the mode's report and the
// dialog stays open.
TEST_F(RelatoriosStatusProcesso, DialogoPorModoTravaEVerifica) {
    Entrar("rolCartorio", 2101);
    {
        auto d = TFormSelecionarData::Criar<Tformselecionastatusprocesso2>(janela.get());
        // Mode and lock are set before FormShow, which applies them to the controls. It is called
        // directly because the dialog is not opened on screen.
        d->Modo = 2;
        d->RestringirCartorio = true;
        d->FormShow();
        // The clerk's own office (1), fixed.
        EXPECT_EQ(d->intCartorioId->LookupValue(), u"1");
        EXPECT_FALSE(d->intCartorioId->isEnabled());
        EXPECT_FALSE(d->chkTodosCartorios->isEnabled());
        // isHidden tells whether the control itself was hidden. In a dialog that is not on screen
        // isVisible would be false for every control and prove nothing.
        EXPECT_TRUE(d->DataInicial->isHidden());
        EXPECT_TRUE(d->chkTodosJuiz->isEnabled());
        EXPECT_TRUE(d->ChkBaixadoCustaPendente->isHidden());
        d->chkProcessoStatus->setChecked(false);
        // setChecked does not send clicked, so the handler is called by hand after the box
        // changes.
        d->chkProcessoStatusClick();
        Escolher(d->dbLkpProcessoStatus, QStringLiteral("7"));
        EXPECT_FALSE(d->ChkBaixadoCustaPendente->isHidden());
        Escolher(d->dbLkpProcessoStatus, QStringLiteral("1"));
        EXPECT_TRUE(d->ChkBaixadoCustaPendente->isHidden());
    }
    // These entries leave RestringirCartorio untouched, since they need to open and close the
    // office choice themselves.
    Entrar("rolMagistrado", 2102);
    struct Caso {
        const char* nome;
        int modo;
        bool inicial, final, todasSecretarias;
        const char* mensagem;
    };
    // Each mode asks for different fields: mode 2 goes past both empty dates and stops at the
    // office, mode 3 needs only the initial date, mode 4 needs the final one too. A null message
    // means the report must be built.
    const Caso casos[] = {
        {"época sem data inicial", 3, false, false, true, "A data inicial deve ser preenchida"},
        {"mudanças sem data final", 4, true, false, true, "A data final deve ser preenchida"},
        {"sem secretaria", 2, false, false, false, "O Cartório deve ser informado"},
        {"época só com a data inicial", 3, true, false, true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages pile up in the fixture, so without this an entry would also see those of the
        // one before.
        mensagens.Limpar();
        auto d = TFormSelecionarData::Criar<Tformselecionastatusprocesso2>(janela.get());
        d->Modo = c.modo;
        d->MostrarDataFinal = true;
        d->FormShow();
        // An invalid QDateTime leaves the date field empty.
        d->DataInicial->SetDate(c.inicial ? QDate(2025, 8, 1).startOfDay() : QDateTime());
        d->DataFinal->SetDate(c.final ? QDate(2025, 8, 31).startOfDay() : QDateTime());
        d->chkTodosCartorios->setChecked(c.todasSecretarias);
        d->chkTodosCartoriosClick();
        std::optional<QString> titulo;
        // The hook receives the finished report. If it is not called titulo stays empty, which is
        // how the refused entries show that nothing was built.
        d->AoMostrar = [&](TFormRelatorioBasico& r) { titulo = r.Titulo->texto; };
        d->btnImprimirClick();
        if (c.mensagem) {
            EXPECT_EQ(T(mensagens.Textos()), c.mensagem);
            EXPECT_FALSE(titulo);
        } else {
            EXPECT_TRUE(mensagens.Textos().isEmpty()) << T(mensagens.Textos());
            // value_or turns a missing title into a failed comparison instead of an exception.
            EXPECT_EQ(titulo.value_or(QString()),
                      QStringLiteral("RELATÓRIO DE STATUS DO PROCESSO"));
        }
    }
    // Competence "Todos" unchecked before an office is chosen.
    mensagens.Limpar();
    auto d = TFormSelecionarData::Criar<Tformselecionastatusprocesso2>(janela.get());
    d->FormShow();
    d->chkTodosCartorios->setChecked(false);
    d->chkTodosCartoriosClick();
    d->chkTodosCompetencia->setChecked(false);
    d->chkTodosCompetenciaClick();
    EXPECT_EQ(T(mensagens.Textos()), "Você deve selecionar a secretaria antes.");
}

// The three menu launchers: the mode, the captions and the office lock each
// sets before the dialog shows; closing it puts the caption back.
TEST_F(RelatoriosStatusProcesso, LancadoresDosTresModos) {
    Entrar("rolCartorio");
    struct Caso {
        const char* nome;
        void (*lancar)(QWidget*);
        int modo;
        const char* titulo;
        const char* status;
        const char* periodo;
    };
    const Caso casos[] = {
        {"atual", LancarStatusAtual, 2, "Seleção de Status do Processo", "Status do Processo atual",
         "Período do Movimento"},
        {"época", LancarStatusEpoca, 3, "Relatório de Status do Processo (da Época)",
         "Status do Processo da época", "Período do Status"},
        {"mudanças", LancarMudancaStatus, 4, "Relatório de Mudanças Status do Processo",
         "Status do Processo", "Período do Movimento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int modo = 0;
        bool restringir = false;
        QString titulo, status, periodo, depois;
        // The handler is registered before the launch because the launcher does not return until
        // its modal dialog closes. Results are copied to variables outside, so they can be checked
        // once the dialog is gone.
        AoAbrirModal<Tformselecionastatusprocesso2>([&](Tformselecionastatusprocesso2* d) {
            modo = d->Modo;
            restringir = d->RestringirCartorio && d->MostrarDataFinal;
            titulo = d->windowTitle();
            status = d->lblProcessoStatus->text();
            periodo = d->lblPeriodo->text();
            // The click closes the dialog and lets the launcher return. The caption is read again
            // right after it, while the dialog still exists.
            d->btnCancelar->click();
            depois = d->windowTitle();
        });
        c.lancar(janela.get());
        // modo began at 0, which no launcher sets, so this also fails if the dialog did not open.
        EXPECT_EQ(modo, c.modo);
        EXPECT_TRUE(restringir);
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(status, QString::fromUtf8(c.status));
        EXPECT_EQ(periodo, QString::fromUtf8(c.periodo));
        EXPECT_EQ(depois, QStringLiteral("Seleção de Status do Processo"));
    }
}

}  // namespace
