/*
 * Finds a party and links it to the current case, optionally with up to two representatives. A
 * search by name, document or id list fills SqlPesquisa, and the row it stands on is the party
 * that SalvarClick checks and Vincular writes. Each representative has its own query, and all
 * three take turns in one result grid through dsPesquisa. VinculoPendente, vinculou_ and
 * PartesDaPeticao carry state between the search, the save and the prompts around them. FormShow
 * has to run first, because it loads the lookups and rejects a case with the wrong status.
 */
#include "records/FormVincularParteProcesso.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "records/FormCadastrarParte.h"
#include "records/VinculoParteRegras.h"
#include "records/VinculosParte.h"

namespace {

// The mask punctuation may remain in the edit's text, so emptiness is tested on the digits alone
// and the searches bind a cleaned number.
const QString kMascaraCPF = QStringLiteral("999.999.999-99");
const QString kMascaraCNPJ = QStringLiteral("99.999.999/9999-99");

// Used only when dmXML() is not available; otherwise FormShow filters the list that dmXML already
// holds.
const QString kSqlQualificacoes = QStringLiteral(
    "select intQualificacaoId, strQualificacao from tblQualificacao order by strQualificacao");

// Whether the case runs in secrecy.
const QString kSqlSegredoProcesso = QStringLiteral(
    "select bolSegredoJustica from tblProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// The author and the defendant of the initial petition that are not yet linked on their side.
const QString kSqlPartesPeticaoNaoVinculadas = QStringLiteral(
    "select p.intParteAutorId as intParteId from tblProcesso p\n"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "   and p.intParteAutorId is not null\n"
    "   and not exists (select 1 from tblProcessoParte pp\n"
    "                     join tblTipoParticipacao t on t.intTipoParticipacaoId = "
    "pp.intTipoParticipacaoId\n"
    "                    where pp.intProcessoId = p.intProcessoId and pp.intMunicipioComarcaId "
    "= p.intMunicipioComarcaId\n"
    "                      and pp.intParteId = p.intParteAutorId and t.bolAtivoPassivo = 'A')\n"
    "union\n"
    "select p.intParteReuId from tblProcesso p\n"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "   and p.intParteReuId is not null\n"
    "   and not exists (select 1 from tblProcessoParte pp\n"
    "                     join tblTipoParticipacao t on t.intTipoParticipacaoId = "
    "pp.intTipoParticipacaoId\n"
    "                    where pp.intProcessoId = p.intProcessoId and pp.intMunicipioComarcaId "
    "= p.intMunicipioComarcaId\n"
    "                      and pp.intParteId = p.intParteReuId and t.bolAtivoPassivo = 'P')");

// The party search: one row per party, with its first document.
const QString kSqlPesquisaParte = QStringLiteral(
    "select p.intParteId as Codigo, p.intTipoParteId, tp.strTipoParte as StrTipoParte, p.strParte "
    "as Nome,\n"
    "       (select td.strSiglaDocumento || ': ' || d.strDocumento\n"
    "          from tblParteDocumento d join tblTipoDocumento td on td.intTipoDocumentoId = "
    "d.intTipoDocumentoId\n"
    "         where d.intParteId = p.intParteId order by d.intParteDocumentoId limit 1) as "
    "Documento,\n"
    "       (select max(a.strParteFisicaAlcunha) from tblParteFisicaAlcunha a\n"
    "         where a.intParteFisicaId = f.intParteFisicaId) as NomeFantasia_Alcunha,\n"
    "       case when p.intTipoParteId = 1 then f.strMae else j.strNomeFantasia end as "
    "NomeMaeFantasia,\n"
    "       f.strPai as Pai, fnData103(f.dtaNascimento) as Nascimento, p.strEndereco, "
    "p.strBairro,\n"
    "       p.intMunicipioId, f.intParteFisicaId as intParteFisica, j.intParteJuridicaId\n"
    "  from tblParte p\n"
    "  left join tblTipoParte tp on tp.intTipoParteId = p.intTipoParteId\n"
    "  left join tblParteFisica f on f.intParteId = p.intParteId\n"
    "  left join tblParteJuridica j on j.intParteId = p.intParteId\n"
    " where ");

// Each entry is a field name, a width and a heading, separated by tabs. The field name has to
// match an alias or column of kSqlPesquisaParte, so rename them together.
const QStringList kColunasPesquisa{QStringLiteral("Codigo\t10\tCódigo"),
                                   QStringLiteral("StrTipoParte\t15\tTipo Parte"),
                                   QStringLiteral("Nome\t35\tNome"),
                                   QStringLiteral("Documento\t20\tDocumento"),
                                   QStringLiteral("NomeFantasia_Alcunha\t35\tAlcunha"),
                                   QStringLiteral("NomeMaeFantasia\t35\tMãe"),
                                   QStringLiteral("Pai\t35\tPai"),
                                   QStringLiteral("Nascimento\t35\tNascimento"),
                                   QStringLiteral("strEndereco\t35\tEndereço")};

// The party search's order, and the cap of a search by a representative's name.
const QString kOrdemPesquisa = QStringLiteral("\n order by Nome");
// Applies to both name searches, the party's and the representatives'. Searches by document or by
// id run without it. It follows the order by, so a broad name keeps the first 1000 rows in name
// order.
const QString kLimitePesquisa = QStringLiteral("\n limit 1000");

// Filters of the party search: by name, by the digits of a document.
const QString kFiltroPorNome = QStringLiteral("p.strParte like :Nome escape ''");
// The mask is removed only from the stored value, so the parameter must arrive already cleaned.
// Using exists keeps one row per party even if several of its documents match.
const QString kFiltroPorDocumento = QStringLiteral(
    "exists (select 1 from tblParteDocumento d where d.intParteId = p.intParteId\n"
    "          and fnRemoverMascara(d.strDocumento) = :Documento)");

// The party register's list narrowed to a document's digits (its "--1" marker).
const QString kMarcaFiltroCadastro = QStringLiteral("--1");
// Takes the place of the marker in the register's SQL and adds the :Documento parameter, which
// btnPartesClick must then bind before opening the list.
const QString kFiltroCadastroPorDocumento =
    QStringLiteral(" and fnRemoverMascara(tblParteDocumento.strDocumento) = :Documento");

// A new link of the party to the case; its key comes from the table's
// sequence.
const QString kSqlNovoVinculo = QStringLiteral(
    "insert into tblProcessoParte (intProcessoId, intParteId, intTipoParticipacaoId,\n"
    "       intQualificacaoId, bolSegredoJustica, bolParteAutora, "
    "bolParteExcluida, intMunicipioComarcaId,\n"
    "       bolPreso, strJustificativaExclusao, "
    "strJustificativaAditamento, bolSobrestamento,\n"
    "       bolTemRepresentante, intParteId_Representante1, "
    "intParteId_Representante2)\n"
    "values (:intProcessoId, :intParteId, :intTipoParticipacaoId,\n"
    "       :intQualificacaoId, :bolSegredoJustica, "
    ":bolParteAutora, 'N', :intMunicipioComarcaId,\n"
    "       :bolPreso, null, null, null, :bolTemRepresentante, "
    ":intParteId_Representante1,\n"
    "       :intParteId_Representante2)\n"
    "returning intProcessoParteId");

// The history entry of a party linked while under arrest.
const QString kSqlHistoricoReuPreso = QStringLiteral(
    "insert into tblProcessoParteHistorico (intProcessoParteId, "
    "dtaEvento, intTipoEventoId, strComplemento)\n"
    "values (:intProcessoParteId, getdate(), 6, ' Parte Vinculada com "
    "status de réu preso.')");

// Radio buttons with the same parent exclude each other in Qt. Passing the group box as parent
// therefore keeps the CPF/CNPJ choice of the party and of each representative independent.
QRadioButton* Radio(QWidget* pai, const QString& nome, const QString& texto) {
    auto* radio = new QRadioButton(texto, pai);
    radio->setObjectName(nome);
    return radio;
}

}  // namespace

// Builds both tabs first and connects the signals last, so that filling the page control and
// setting the initial checks does not run handlers on a half-built form.
TFormVincularParteProcesso::TFormVincularParteProcesso(QWidget* dono)
    : TFormBasicoParteProcesso(dono, QStringLiteral("Vincular Parte ao Processo"),
                               QStringLiteral(" order by pp.intTipoParticipacaoId, p.strParte"),
                               QStringLiteral("Pa&rtes"),
                               QStringLiteral("Alterar dados das partes (inclusive documentos)")) {
    Imprimir->hide();
    Apagar->hide();
    tsVinculadas = NovaAba(PageControl1, QStringLiteral("tsVinculadas"),
                           QStringLiteral("Partes Já Vinculadas"));
    tsVincular = NovaAba(PageControl1, QStringLiteral("tsVincular"), QStringLiteral("Vincular"));

    // ---- linked parties
    grdVinculadas = GradePartesVinculadas(tsVinculadas, QStringLiteral("grdVinculadas"));
    // The cast is unchecked: it relies on GradePartesVinculadas having given the tab a
    // QVBoxLayout. The grid must therefore be created first, and its layout type must not change
    // without changing this line.
    auto* vinculadas = static_cast<QVBoxLayout*>(tsVinculadas->layout());
    lblRepresentante1 = new QLabel(tsVinculadas);
    lblRepresentante1->setObjectName(QStringLiteral("lblRepresentante1"));
    lblRepresentante2 = new QLabel(tsVinculadas);
    lblRepresentante2->setObjectName(QStringLiteral("lblRepresentante2"));
    vinculadas->addWidget(lblRepresentante1);
    vinculadas->addWidget(lblRepresentante2);

    // ---- linking
    auto* vincular = new QGridLayout(tsVincular);
    gbParte = new QGroupBox(QStringLiteral("Parte"), tsVincular);
    gbParte->setObjectName(QStringLiteral("gbParte"));
    auto* parte = new QGridLayout(gbParte);
    rbCPF = Radio(gbParte, QStringLiteral("rbCPF"), QStringLiteral("CPF"));
    rbCNPJ = Radio(gbParte, QStringLiteral("rbCNPJ"), QStringLiteral("CNPJ"));
    rbCPF->setChecked(true);
    edtDocumento = new TMaskEdit(gbParte, QStringLiteral("edtDocumento"));
    edtDocumento->Tag = 1;
    edtDocumento->SetEditMask(kMascaraCPF);
    btnPesquisarDocumento =
        BotaoFerramenta(gbParte, QStringLiteral("btnPesquisarDocumento"), QStringLiteral("..."));
    btnNovaParte = BotaoFerramenta(gbParte, QStringLiteral("btnNovaParte"), QStringLiteral("+"));
    edtNome = new TEdit(gbParte, QStringLiteral("edtNome"));
    edtNome->Tag = 1;
    btnPesquisarNome =
        BotaoFerramenta(gbParte, QStringLiteral("btnPesquisarNome"), QStringLiteral("..."));
    parte->addWidget(rbCPF, 0, 0);
    parte->addWidget(rbCNPJ, 0, 1);
    parte->addWidget(edtDocumento, 0, 2);
    parte->addWidget(btnPesquisarDocumento, 0, 3);
    parte->addWidget(btnNovaParte, 0, 4);
    parte->addWidget(new QLabel(QStringLiteral("Nome:"), gbParte), 1, 0);
    parte->addWidget(edtNome, 1, 1, 1, 2);
    parte->addWidget(btnPesquisarNome, 1, 3);
    vincular->addWidget(gbParte, 0, 0, 1, 2);

    // Names whose search the shared grid is showing; each search sets it together with the data
    // set of dsPesquisa.
    lblBusca = new QLabel(QStringLiteral("Busca por parte"), tsVincular);
    lblBusca->setObjectName(QStringLiteral("lblBusca"));
    vincular->addWidget(lblBusca, 1, 0, 1, 2);
    vincular->addWidget(GradePesquisa(tsVincular), 2, 0, 1, 2);
    // The link fields start at row 3 and the next widget placed here is in row 6. A fourth row of
    // fields would overlap the check box.
    CriarCamposVinculo(vincular, tsVincular, 3);
    bolTemRepresentante = new TCheckBox(tsVincular, QStringLiteral("bolTemRepresentante"),
                                        QStringLiteral("Tem representante legal"));
    bolTemRepresentante->Tag = 1;
    vincular->addWidget(bolTemRepresentante, 6, 0);
    // Only builds the group and its query; placing the group in the grid is left to the lines
    // below.
    MontarRepresentante(Representante1, 1, tsVincular);
    MontarRepresentante(Representante2, 2, tsVincular);
    vincular->addWidget(Representante1.grupo, 7, 0);
    vincular->addWidget(Representante2.grupo, 7, 1);

    // ---- queries
    grdPesquisa->SetSelected(kColunasPesquisa);

    // Keeps the representative labels in step with the selected linked party. The query may be
    // closed or empty when this runs, so the fields are read only if there is a row; a label with
    // no name is hidden.
    SqlPrincipal->AfterScroll = [this](TADOQuery& q) {
        const bool temLinha = q.Active() && !q.IsEmpty();
        const QString r1 = temLinha ? q.FieldByName("Representante1").AsString() : QString();
        const QString r2 = temLinha ? q.FieldByName("Representante2").AsString() : QString();
        lblRepresentante1->setText(QStringLiteral("Representante 1: ") + r1);
        lblRepresentante2->setText(QStringLiteral("Representante 2: ") + r2);
        lblRepresentante1->setVisible(!r1.isEmpty());
        lblRepresentante2->setVisible(!r2.isEmpty());
    };
    // A row in the party search means there is something to save. SalvarClick clears the flag, and
    // the next scroll of this query sets it again according to whether rows exist.
    SqlPesquisa->AfterScroll = [this](TADOQuery& q) {
        VinculoPendente = q.Active() && !q.IsEmpty();
    };

    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int i) { PageControl1Change(i); });
    connect(btnPesquisarNome, &QToolButton::clicked, this, [this] { PesquisarNome(); });
    connect(btnPesquisarDocumento, &QToolButton::clicked, this, [this] { PesquisarDocumento(); });
    connect(edtNome, &QLineEdit::returnPressed, this, [this] { PesquisarNome(); });
    connect(edtDocumento, &QLineEdit::returnPressed, this, [this] { PesquisarDocumento(); });
    // textEdited fires for typing but not for setText, so filling the fields from code, as
    // btnNovaParteClick does, does not pass through here.
    connect(edtNome, &QLineEdit::textEdited, this, [this] { AtualizarBotaoPartes(); });
    connect(edtDocumento, &QLineEdit::textEdited, this, [this] { AtualizarBotaoPartes(); });
    // clicked is not emitted by setChecked, so code that changes the radio button must also set
    // the mask itself, as btnNovaParteClick does.
    connect(rbCPF, &QRadioButton::clicked, this,
            [this] { edtDocumento->SetEditMask(kMascaraCPF); });
    connect(rbCNPJ, &QRadioButton::clicked, this,
            [this] { edtDocumento->SetEditMask(kMascaraCNPJ); });
    connect(intQualificacaoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intQualificacaoIdChange(); });
    connect(bolTemRepresentante, &QCheckBox::toggled, this, [this] { MostrarRepresentantes(); });
    connect(btnPartes, &QToolButton::clicked, this, [this] { btnPartesClick(); });
    connect(btnNovaParte, &QToolButton::clicked, this, [this] { btnNovaParteClick(); });
    // Leaving the secrecy box is what offers to save the link, so the user can finish an entry
    // without using the save button.
    Eventos->Registrar({{QStringLiteral("bolSegredoJustica"), QuandoControle::Sair,
                         [this] { bolSegredoJusticaExit(); }}});
    connect(grdPesquisa, &QAbstractItemView::doubleClicked, this, [this] { btnPartesClick(); });
}

// The lambdas below keep a pointer to r, so it must live as long as the form; pass one of the
// form's members and not a temporary. The number only serves to make captions and object names
// distinct.
void TFormVincularParteProcesso::MontarRepresentante(Representante& r, int numero, QWidget* pai) {
    const QString n = QString::number(numero);
    r.grupo = new QGroupBox(QStringLiteral("Representante ") + n, pai);
    r.grupo->setObjectName(QStringLiteral("gbRepresentante") + n);
    auto* grade = new QGridLayout(r.grupo);
    r.rbCPF = Radio(r.grupo, QStringLiteral("rbCPFRepresentante") + n, QStringLiteral("CPF"));
    r.rbCNPJ = Radio(r.grupo, QStringLiteral("rbCNPJRepresentante") + n, QStringLiteral("CNPJ"));
    r.rbCPF->setChecked(true);
    r.edtDocumento = new TMaskEdit(r.grupo, QStringLiteral("edtDocumentoRepresentante") + n);
    r.edtDocumento->Tag = 1;
    r.edtDocumento->SetEditMask(kMascaraCPF);
    r.btnPesquisarDocumento = BotaoFerramenta(
        r.grupo, QStringLiteral("btnPesquisarDocumentoRepresentante") + n, QStringLiteral("..."));
    r.edtNome = new TEdit(r.grupo, QStringLiteral("edtNomeRepresentante") + n);
    r.edtNome->Tag = 1;
    r.btnPesquisarNome = BotaoFerramenta(
        r.grupo, QStringLiteral("btnPesquisarNomeRepresentante") + n, QStringLiteral("..."));
    r.btnRemover = BotaoFerramenta(r.grupo, QStringLiteral("btnRemoverRepresentante") + n,
                                   QStringLiteral("-"));
    grade->addWidget(r.rbCPF, 0, 0);
    grade->addWidget(r.rbCNPJ, 0, 1);
    grade->addWidget(r.edtDocumento, 0, 2);
    grade->addWidget(r.btnPesquisarDocumento, 0, 3);
    grade->addWidget(r.edtNome, 1, 0, 1, 3);
    grade->addWidget(r.btnPesquisarNome, 1, 3);
    grade->addWidget(r.btnRemover, 1, 4);
    // A query of its own lets a representative be searched without losing the party row held in
    // SqlPesquisa.
    r.consulta = new TADOQuery(this, QStringLiteral("SqlRepresentante") + n, Sessao().Conexao);
    r.consulta->Tag = 1;
    r.fonte = new TDataSource(this, QStringLiteral("dsRepresentante") + n, r.consulta);
    Representante* alvo = &r;
    // The current row is the choice: moving through the results changes escolhido with no separate
    // confirmation. Vincular later reads that id and not the query.
    r.consulta->AfterScroll = [alvo](TADOQuery& q) {
        if (q.Active() && !q.IsEmpty()) alvo->escolhido = q.FieldByName("Codigo").AsInteger();
    };
    // Switching the document type also empties the field, since digits typed for a CPF do not fit
    // a CNPJ. The mask is set before the text is cleared.
    const auto mascara = [alvo](const QString& m) {
        alvo->edtDocumento->SetEditMask(m);
        alvo->edtDocumento->clear();
        alvo->edtDocumento->setFocus();
    };
    connect(r.rbCPF, &QRadioButton::clicked, this, [mascara] { mascara(kMascaraCPF); });
    connect(r.rbCNPJ, &QRadioButton::clicked, this, [mascara] { mascara(kMascaraCNPJ); });
    connect(r.btnPesquisarNome, &QToolButton::clicked, this,
            [this, alvo] { PesquisarRepresentanteNome(*alvo); });
    connect(r.btnPesquisarDocumento, &QToolButton::clicked, this,
            [this, alvo] { PesquisarRepresentanteDocumento(*alvo); });
    // Zero means no representative chosen; Vincular writes it as null.
    connect(r.btnRemover, &QToolButton::clicked, this, [alvo] { alvo->escolhido = 0; });
}

// ---------------------------------------------------------------- opening

void TFormVincularParteProcesso::FormShow() {
    // The base class runs first, since the code below works on the case shown by the form,
    // starting with its status label.
    TFormBasicoParteProcesso::FormShow();
    LerParticipacoes();
    BolEscolherProcesso->setChecked(true);
    PartesDaPeticao = false;
    // Only a case whose status reads TRAMITANDO, in upper or lower case, accepts links. Any other
    // closes the form here, before the lists and lookups are loaded.
    if (lblProcessoStatus->text().toUpper() != QLatin1String("TRAMITANDO")) {
        ShowMessage(QStringLiteral("Status do Processo Inválido!!"));
        Close();
        return;
    }
    LerPartesVinculadas();
    if (dmXML()) {
        dmXML()->FiltrarLookup(intQualificacaoId, dmXML()->cdsXMLQualificacao, {});
    } else {
        TADOQuery qualificacoes(this, QStringLiteral("SqlQualificacoes"), Sessao().Conexao,
                                kSqlQualificacoes);
        qualificacoes.Open();
        intQualificacaoId->DefinirConsulta(qualificacoes);
    }
    ReiniciarQualificacao();
    TADOQuery segredoDoProcesso(this, QStringLiteral("SqlSegredoProcesso"), Sessao().Conexao,
                                kSqlSegredoProcesso);
    ParametrosDoProcesso(segredoDoProcesso);
    segredoDoProcesso.Open();
    // No row counts as not secret. In a secret case the box is ticked and disabled, so every link
    // made there carries the secrecy; otherwise the user decides for each party.
    const bool segredo =
        !segredoDoProcesso.IsEmpty() &&
        segredoDoProcesso.FieldByName("bolSegredoJustica").AsString() == QLatin1String("S");
    bolSegredoJustica->setChecked(segredo);
    bolSegredoJustica->setEnabled(!segredo);
    bolTemRepresentante->setChecked(!SqlPrincipal->IsEmpty() &&
                                    SqlPrincipal->FieldByName("bolTemRepresentante").AsString() ==
                                        QLatin1String("S"));
    // Nothing has been typed yet, so there is no party to look up in the register.
    btnPartes->setEnabled(false);
    InserirClick();
    // Called directly so that the representative controls match the reset qualification without
    // depending on a change signal.
    intQualificacaoIdChange();
}

void TFormVincularParteProcesso::ReiniciarQualificacao() {
    intQualificacaoId->SetLookupValue(QStringLiteral("0"));
}

void TFormVincularParteProcesso::InserirClick() {
    ReiniciarQualificacao();
    // If this really changes the tab, currentChanged runs PageControl1Change at once, which may
    // ask about the petition's parties. If the tab is already current, no signal fires and no
    // question appears.
    PageControl1->setCurrentWidget(tsVincular);
    edtDocumento->setFocus();
}

// The linked tab only needs the register button enabled. On the linking tab, parties of the
// petition still to be linked are offered; declining keeps whatever search was open, while having
// none to offer closes it.
void TFormVincularParteProcesso::PageControl1Change(int indice) {
    if (PageControl1->widget(indice) == tsVinculadas) {
        btnPartes->setEnabled(true);
        return;
    }
    const QList<int> peticao = PartesPeticaoNaoVinculadas();
    if (!peticao.isEmpty()) {
        if (Confirmar(QStringLiteral(
                "Existem partes cadastradas na petição inicial, deseja carregar essas partes "
                "automaticamente?"))) {
            // Remembers where the list came from, so that Vincular can reload it with the parties
            // still missing. Any search by name or document clears it.
            PartesDaPeticao = true;
            PesquisarPorIds(peticao);
        }
    } else {
        SqlPesquisa->Close();
    }
    AtualizarBotaoPartes();
    edtDocumento->setFocus();
}

// Returns at most two ids, the author's and the defendant's. The SQL union removes duplicates, so
// a party who is both and is missing on both sides comes back once. The list is empty when nothing
// is left to link.
QList<int> TFormVincularParteProcesso::PartesPeticaoNaoVinculadas() {
    TADOQuery partes(this, QStringLiteral("SqlPartesPeticao"), Sessao().Conexao,
                     kSqlPartesPeticaoNaoVinculadas);
    ParametrosDoProcesso(partes);
    partes.Open();
    QList<int> ids;
    for (partes.First(); !partes.Eof(); partes.Next())
        ids.append(partes.FieldByName("intParteId").AsInteger());
    return ids;
}

// ---------------------------------------------------------------- searches

bool TFormVincularParteProcesso::AbrirPesquisa(TADOQuery& consulta, const QString& filtro,
                                               const QVariantMap& parametros, bool limitar) {
    // The filter completes the trailing "where" of kSqlPesquisaParte, so it can't be empty. The
    // query is closed before its text changes, and parameters are bound only once the new text
    // that names them is set. Typed values belong in parametros, not in the filter. Returns
    // whether a row was found.
    consulta.Close();
    consulta.setSql(kSqlPesquisaParte + filtro + kOrdemPesquisa +
                    (limitar ? kLimitePesquisa : QString()));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        consulta.ParamByName(it.key()) = it.value();
    consulta.Open();
    return !consulta.IsEmpty();
}

// A representative search points the grid at another query; this brings it back to the party's
// before a new party search.
void TFormVincularParteProcesso::MostrarListaDaParte() {
    lblBusca->setText(QStringLiteral("Busca por parte"));
    dsPesquisa->setDataSet(SqlPesquisa);
}

// Needs three characters after trimming, then matches them anywhere in the name: "ana" is bound as
// "%ana%". Clearing PartesDaPeticao stops the next link from replacing this list with the
// petition's parties.
void TFormVincularParteProcesso::PesquisarNome() {
    const QString nome = edtNome->text().trimmed();
    if (nome.size() < 3) {
        MensagemErro(QStringLiteral("Você deve informar 3 letras no mínimo para executar a busca"));
        edtNome->setFocus();
        return;
    }
    MostrarListaDaParte();
    PartesDaPeticao = false;
    if (!AbrirPesquisa(*SqlPesquisa, kFiltroPorNome,
                       {{QStringLiteral("Nome"), QString(u'%' + nome + u'%')}}, true))
        MensagemAviso(QStringLiteral("Nenhum registro Encontrado!"));
}

// Dropping everything but digits makes a field that holds only mask punctuation count as empty.
QString TFormVincularParteProcesso::DigitosDoDocumento(const TMaskEdit* edit) {
    return SomenteDigitos(edit->text());
}

// Returns the cleaned number, or an empty string once the user has been told why and the focus is
// back on the field. Callers therefore just stop on empty and show no message of their own.
QString TFormVincularParteProcesso::DocumentoValido(TMaskEdit* edit, bool cnpj) {
    const QString digitos = DigitosDoDocumento(edit);
    if (digitos.isEmpty()) {
        MensagemAviso(cnpj ? QStringLiteral("Informe o CNPJ da parte a ser pesquisada.")
                           : QStringLiteral("Informe o CPF da parte a ser pesquisada."));
        edit->setFocus();
        return {};
    }
    const QString numero = Sessao().LimparDocumento(edit->text()).trimmed();
    bool valido = false;
    // Text that can't be converted is treated like wrong check digits, so both end in the same
    // message and the exception does not leave the handler.
    try {
        valido = Sessao().ValidarDigitosCPFCNPJ(numero, cnpj ? kDocumentoCNPJ : kDocumentoCPF);
    } catch (const ErroConversao&) {
        valido = false;
    }
    if (!valido) {
        MensagemAviso(QStringLiteral("CPF ou CNPJ inválido"));
        edit->setFocus();
        return {};
    }
    return numero;
}

// The type passed on comes from the radio button, so it must agree with the number in the field.
// No row limit is needed, as the filter compares the whole number.
void TFormVincularParteProcesso::PesquisarDocumento() {
    const QString numero = DocumentoValido(edtDocumento, rbCNPJ->isChecked());
    if (numero.isEmpty()) return;
    MostrarListaDaParte();
    PartesDaPeticao = false;
    // A database failure is reported here as a message; an empty result is a separate, normal
    // outcome.
    try {
        if (!AbrirPesquisa(*SqlPesquisa, kFiltroPorDocumento,
                           {{QStringLiteral("Documento"), numero}}, false))
            MensagemAviso(QStringLiteral("Nenhum registro Encontrado!"));
    } catch (const ErroBanco&) {
        MensagemErro(QStringLiteral("Erro ao pesquisar CPF/CNPJ da parte"));
    }
}

// Builds one named parameter per id: for 12 and 40 the filter becomes "p.intParteId in
// (:Id0,:Id1)". The list must not be empty, since "in ()" is not a usable filter; both callers
// check this first.
void TFormVincularParteProcesso::PesquisarPorIds(const QList<int>& ids) {
    MostrarListaDaParte();
    QStringList lugares;
    QVariantMap parametros;
    for (int i = 0; i < ids.size(); ++i) {
        const QString nome = QStringLiteral("Id%1").arg(i);
        lugares << u':' + nome;
        parametros.insert(nome, ids[i]);
    }
    AbrirPesquisa(*SqlPesquisa, QStringLiteral("p.intParteId in (") + lugares.join(u',') + u')',
                  parametros, false);
}

// Same rules as PesquisarNome, but the result goes to the representative's own query. SqlPesquisa
// is not touched, so the party to link stays selected while the grid shows representatives.
void TFormVincularParteProcesso::PesquisarRepresentanteNome(Representante& r) {
    const QString nome = r.edtNome->text().trimmed();
    if (nome.size() < 3) {
        MensagemErro(QStringLiteral("Você deve informar 3 letras no mínimo para executar a busca"));
        r.edtNome->setFocus();
        return;
    }
    // The representative is recognised by address, so r has to be the member itself; a copy would
    // be labelled as number 2.
    lblBusca->setText(&r == &Representante1 ? QStringLiteral("Busca por Representante 1")
                                            : QStringLiteral("Busca por Representante 2"));
    dsPesquisa->setDataSet(r.consulta);
    if (!AbrirPesquisa(*r.consulta, kFiltroPorNome,
                       {{QStringLiteral("Nome"), QString(u'%' + nome + u'%')}}, true))
        MensagemAviso(QStringLiteral("Nenhum registro Encontrado!"));
}

void TFormVincularParteProcesso::PesquisarRepresentanteDocumento(Representante& r) {
    // An empty number means the user has already been warned, so the grid keeps showing the
    // previous search.
    const QString numero = DocumentoValido(r.edtDocumento, r.rbCNPJ->isChecked());
    if (numero.isEmpty()) return;
    lblBusca->setText(&r == &Representante1 ? QStringLiteral("Busca por Representante 1")
                                            : QStringLiteral("Busca por Representante 2"));
    dsPesquisa->setDataSet(r.consulta);
    if (!AbrirPesquisa(*r.consulta, kFiltroPorDocumento, {{QStringLiteral("Documento"), numero}},
                       false))
        MensagemAviso(QStringLiteral("Nenhum registro Encontrado!"));
}

void TFormVincularParteProcesso::LocalizarClick() {
    if (!edtNome->text().trimmed().isEmpty()) {
        PesquisarNome();
        return;
    }
    // The focus is set after the tab change because PageControl1Change puts it on the document
    // field.
    PageControl1->setCurrentWidget(tsVincular);
    edtNome->setFocus();
}

// ---------------------------------------------------------------- inputs

void TFormVincularParteProcesso::intQualificacaoIdChange() {
    // Lookup value "4" is the only qualification for which the representative check box is
    // offered.
    const bool admite = intQualificacaoId->LookupValue() == QLatin1String("4");
    bolTemRepresentante->setVisible(admite);
    MostrarRepresentantes();
}

void TFormVincularParteProcesso::MostrarRepresentantes() {
    const bool mostrar = bolTemRepresentante->isChecked();
    Representante1.grupo->setVisible(mostrar);
    Representante2.grupo->setVisible(mostrar);
}

// On the linking tab the register opens only with something to look for: a name that isn't blank
// or at least one digit of a document. The linked tab works from its selected row, so typing does
// not matter there.
void TFormVincularParteProcesso::AtualizarBotaoPartes() {
    if (PageControl1->currentWidget() != tsVincular) {
        btnPartes->setEnabled(true);
        return;
    }
    btnPartes->setEnabled(!edtNome->text().trimmed().isEmpty() ||
                          !DigitosDoDocumento(edtDocumento).isEmpty());
}

void TFormVincularParteProcesso::bolSegredoJusticaExit() {
    // Without a found party there is nothing to save, so leaving the box asks nothing. Answering
    // no to the next question leaves the flag set, and the question returns the next time the box
    // is left.
    if (!VinculoPendente) return;
    if (!Confirmar(QStringLiteral("Deseja Salvar"))) return;
    SalvarClick();
    // SalvarClick returns nothing, so vinculou_ tells whether the link was written. After a
    // refusal, a cancelled confirmation or a database error the form stays open as it is.
    if (!vinculou_) return;
    if (Confirmar(QStringLiteral("Deseja Vincular outra Parte ao Processo?")))
        InserirClick();
    else
        Close();
}

// ---------------------------------------------------------------- linking

void TFormVincularParteProcesso::SalvarClick() {
    // Both flags are cleared before any dialog opens. Leaving the secrecy box in the meantime then
    // finds nothing pending, and an early return can't leave the success of an earlier save
    // behind.
    VinculoPendente = false;
    vinculou_ = false;
    TSessao& sessao = Sessao();
    const int processoId = ProcessoId();
    DadosVinculoParte dados;
    // The party is read from SqlPesquisa and not from the grid's data set, which may be showing a
    // representative at this point.
    dados.ParteSelecionada = SqlPesquisa->Active() && !SqlPesquisa->IsEmpty();
    dados.TipoParticipacao = intTipoParticipacaoId->LookupValue();
    dados.TipoParticipacaoId =
        intTipoParticipacaoId->ValorDaColuna(QStringLiteral("intTipoParticipacaoId"));
    dados.Qualificacao = intQualificacaoId->LookupValue();
    dados.Lado = intTipoParticipacaoId->ValorDaColuna(QStringLiteral("bolAtivoPassivo"));
    dados.TurmaRecursal = sessao.ConfProcesso && sessao.ConfProcesso->EhTurmaRecursal();
    // Zero stands for no party; the existing links are then not looked up and dados.Vinculos keeps
    // its initial state.
    const int parteId = dados.ParteSelecionada ? SqlPesquisa->FieldByName("Codigo").AsInteger() : 0;
    if (dados.ParteSelecionada) dados.Vinculos = VinculosDaParte(sessao, processoId, parteId);
    // The code after this reads the current row of SqlPesquisa, so it relies on the rules refusing
    // when ParteSelecionada is false.
    if (const std::optional<Recusa> recusa = RecusaVinculoParte(dados)) {
        MostrarRecusaNaTela(this, *recusa, PageControl1);
        return;
    }
    const QString nome = SqlPesquisa->FieldByName("Nome").AsString();
    if (!Confirmar(QStringLiteral("Tem Certeza que você quer VINCULAR a Parte ") + nome.trimmed() +
                   u'?'))
        return;
    vinculou_ = Vincular(processoId, parteId, dados);
}

// Returns true only after the link is committed and the form is ready for the next party. A
// refusal or database error returns false and leaves the inputs as typed, so the user can try
// again.
bool TFormVincularParteProcesso::Vincular(int processoId, int parteId,
                                          const DadosVinculoParte& dados) {
    TSessao& sessao = Sessao();
    int representante1 = Representante1.escolhido;
    int representante2 = Representante2.escolhido;
    // A single representative always goes in the first column: with 0 and 7 chosen, the row gets 7
    // and null. If both are 0 the swap changes nothing.
    if (representante1 == 0) std::swap(representante1, representante2);
    try {
        // The links of the case are checked again and the new one written,
        // with its history row, while the case's links are locked against
        // another workstation.
        TravaNumeracao trava(sessao.Conexao, QStringLiteral("tblProcessoParte"),
                             QStringLiteral("%1:%2").arg(sessao.ComarcaId).arg(processoId));
        // Another workstation may have linked the party since the check.
        if (const std::optional<Recusa> recusa = RecusaVinculosExistentes(
                VinculosDaParte(sessao, processoId, parteId), dados.TurmaRecursal, dados.Lado)) {
            // Leaves before Concluir and before the insert, so no link is written.
            MostrarMensagemRecusa(*recusa);
            return false;
        }
        Query inserir(sessao.Conexao, kSqlNovoVinculo);
        inserir.ParamByName("intProcessoId") = processoId;
        inserir.ParamByName("intParteId") = parteId;
        // Has to supply the parameters not bound here: participation, qualification, secrecy,
        // author side and arrest.
        ParametrosDoVinculo(inserir);
        inserir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        inserir.ParamByName("bolTemRepresentante") =
            bolTemRepresentante->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        // An invalid QVariant is bound as null, so the column never receives the 0 that means
        // nobody was chosen.
        inserir.ParamByName("intParteId_Representante1") =
            representante1 > 0 ? QVariant(representante1) : QVariant();
        inserir.ParamByName("intParteId_Representante2") =
            representante2 > 0 ? QVariant(representante2) : QVariant();
        // Opened as a query because the insert returns a row: the new key, which the history entry
        // needs.
        inserir.Open();
        const int vinculoId = inserir.FieldByName("intProcessoParteId").AsInteger();
        // Written under the same lock as the link, so the arrest entry and the link are kept or
        // undone together.
        if (bolPreso->isChecked()) {
            Query historico(sessao.Conexao, kSqlHistoricoReuPreso);
            historico.ParamByName("intProcessoParteId") = vinculoId;
            historico.ExecSQL();
        }
        // Must stay the last step of the block: a failure before it undoes both inserts.
        trava.Concluir();
    } catch (const ErroBanco& falha) {
        // The lock's guard has already undone the work on leaving the block.
        MensagemErro(falha.mensagem());
        return false;
    }

    intTipoParticipacaoId->SetLookupValue({});
    ReiniciarQualificacao();
    bolPreso->setChecked(false);
    // A disabled box means the case itself is secret, so its tick must survive for the next party.
    if (bolSegredoJustica->isEnabled()) bolSegredoJustica->setChecked(false);
    // Shows what the petition still lacks. With author 12 and defendant 40, linking 12 on the
    // active side reloads the list with 40 alone; linking 40 on the passive side then closes it.
    if (PartesDaPeticao) {
        const QList<int> restantes = PartesPeticaoNaoVinculadas();
        if (restantes.isEmpty())
            SqlPesquisa->Close();
        else
            PesquisarPorIds(restantes);
    }
    MostrarDadosProcesso(processoId);
    ShowMessage(QStringLiteral("Parte Vinculada!"));
    // Reloads the linked tab so that it includes the new row.
    LerPartesVinculadas();
    edtDocumento->setFocus();
    return true;
}

// ---------------------------------------------------------------- the register

void TFormVincularParteProcesso::btnPartesClick() {
    // Opens the party register from either tab. From the linked tab it goes straight to the
    // selected party; from the linking tab it carries the search over and, on return, brings the
    // user's choice back into the list.
    const bool naVinculadas = PageControl1->currentWidget() == tsVinculadas;
    if (naVinculadas && (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty())) return;
    // A closed query means no search was made, which is refused. A search that found nothing is
    // allowed, since that is when a new party may need registering.
    if (!naVinculadas && !SqlPesquisa->Active()) {
        MensagemAviso(
            QStringLiteral("Você deve Consultar a parte antes de tentar cadastrar.\r"
                           "Favor clique no botão (lupa) ao lado para consultar."));
        edtNome->setFocus();
        return;
    }
    auto cadastro = TFormModelo::Criar<TFormCadastrarParte>(this);
    cadastro->PermiteAlterarCadastro = PermiteAlterarCadastro;
    if (naVinculadas) {
        cadastro->intParteId->setText(SqlPrincipal->FieldByName("Codigo").AsString());
        cadastro->exec();
        return;
    }
    TADOQuery& lista = *cadastro->SqlPrincipal;
    // The text is set first because the parameters below belong to it, and the document filter may
    // still change it.
    lista.setSql(TFormCadastrarParte::TextoSqlLista());
    const QString documento = Sessao().LimparDocumento(edtDocumento->text()).trimmed();
    // After an empty search, a typed document wins: the name becomes "%" and the number does the
    // filtering. With no document, "Silva" becomes "Silva%". When the search had rows, the name is
    // matched anywhere, as "%Silva%".
    if (SqlPesquisa->IsEmpty()) {
        if (!SomenteDigitos(documento).isEmpty()) {
            QString texto = lista.Sql();
            // Needs the marker to be present in the register's list SQL; without it the text would
            // have no :Documento to bind below.
            texto.replace(kMarcaFiltroCadastro, kFiltroCadastroPorDocumento);
            lista.setSql(texto);
            lista.ParamByName("Nome") = QStringLiteral("%");
            lista.ParamByName("Documento") = documento;
        } else {
            lista.ParamByName("Nome") = QString(edtNome->text() + u'%');
        }
    } else {
        lista.ParamByName("Nome") = QString(u'%' + edtNome->text().trimmed() + u'%');
    }
    lista.Open();
    cadastro->HabilitarNome(PermiteAlterarCadastro);
    // With a found party the register opens on it; otherwise it starts with the typed name, ready
    // for a new entry.
    if (!SqlPesquisa->IsEmpty())
        cadastro->SetParteId(SqlPesquisa->FieldByName("Codigo").AsInteger());
    else
        cadastro->SetNomeParte(edtNome->text());
    cadastro->exec();
    const QString nomeCadastro = cadastro->NomeParte();
    // toInt gives 0 when the label holds no number, and the check on codigo below then skips the
    // positioning.
    const int codigo = cadastro->lblIdParte->text().toInt();
    // The name may have changed in the register, so it is copied back and searched again. That
    // search can return several parties, hence the move to the exact code. In the other branch the
    // list is kept and only positioned by name.
    if (cadastro->NomePredefinido && !edtNome->text().isEmpty()) {
        edtNome->setText(nomeCadastro);
        PesquisarNome();
        if (codigo > 0 && SqlPesquisa->Active()) SqlPesquisa->Locate("Codigo", codigo);
    } else if (!cadastro->NomePredefinido && !nomeCadastro.isEmpty() && SqlPesquisa->Active()) {
        SqlPesquisa->Locate("Nome", nomeCadastro, true);
    }
}

void TFormVincularParteProcesso::btnNovaParteClick() {
    auto cadastro = TFormModelo::Criar<TFormCadastrarParte>(this);
    // When no party was registered, the search fields stay as they were.
    if (!cadastro->CadastrarNovaParte()) return;
    const auto registro = cadastro->ObterRecParte();
    // The radio button, mask and text are set in this order: the mask must fit the document before
    // it is filled in, and PesquisarDocumento reads rbCNPJ to choose the validation.
    rbCNPJ->setChecked(registro->PessoaJuridica);
    rbCPF->setChecked(!registro->PessoaJuridica);
    edtDocumento->SetEditMask(registro->PessoaJuridica ? kMascaraCNPJ : kMascaraCPF);
    edtDocumento->setText(registro->Documento);
    edtNome->setText(registro->Nome);
    // Searching for the new document puts the party just registered in SqlPesquisa, ready to be
    // linked like any other result.
    PesquisarDocumento();
}
