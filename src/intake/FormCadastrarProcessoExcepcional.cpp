/*
 * Registers a case opened in the past under its old number and distributes it, reusing the initial
 * petition form's pages and adding an opening date, an old number and a bailiff. The clerk goes
 * from the first page to the classification, then through the letter or inquiry page when the
 * class calls for one, and on to the distribution page, where the number of courts serving the
 * competence decides the types offered. SalvarClick gathers the pages, has the rules judge them,
 * runs the distribution and, on success, clears the form through InserirClick. EmDistribuicao is
 * shared state: while it is raised, leaving the bailiff does not ask to save.
 */
#include "intake/FormCadastrarProcessoExcepcional.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <limits>

#include "framework/ArvoreClasses.h"
#include "framework/Componentes.h"
#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "intake/AbaPeticao.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/AudienciaAposDistribuicao.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/PaginaPeticaoClassificacao.h"
#include "intake/PaginaPeticaoGeral.h"
#include "intake/PaginasPeticaoCartaInquerito.h"
#include "intake/PainelOrigemPeticao.h"
#include "intake/PartesPeticao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// A registration period of the district that holds the date.
const QString kSqlPeriodoComarca = QStringLiteral(
    "select intPeriodoExcepcionalId from tblPeriodoExcepcional"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and cast(:dtaAbertura as date) between dtaInicio::date and dtaTermino::date"
    "   and chrTipo = 'P'");

// A period of one of the courts the sector distributes to from outside that holds the date;
// the courts travel as one bound list of ids.
const QString kSqlPeriodoVara = QStringLiteral(
    "select intPeriodoExcepcionalVaraId from tblPeriodoExcepcionalVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and cast(:dtaAbertura as date) between dtaInicio::date and dtaTermino::date"
    "   and intVaraId = any(string_to_array(:varas, ',')::integer[])");

// A case of the district that already holds the number.
const QString kSqlNumeroOcupado = QStringLiteral(
    "select intprocessoid from tblprocesso"
    " where intprocessoid = :intprocessoid and intmunicipiocomarcaid = :intmunicipiocomarcaid");

// The courts of the district that serve the competence.
const QString kSqlQuantidadeVaras = QStringLiteral(
    "select Count(distinct intVaraId) as quantidade from tblQuantidadeDistribuicao"
    " where intCompetenciaId = :intCompetenciaId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");

// The bailiffs attached to the office of the district now: the attachment began (or has no
// start) and has not ended.
const QString kSqlOficiaisJustica = QStringLiteral(
    "select distinct o.intOficialJusticaId, o.strOficialJustica"
    "  from tblCartorioOficialJustica co"
    "  join tblOficialJustica o on o.intOficialJusticaId = co.intOficialJusticaId"
    " where co.intMunicipioComarcaId = :intMunicipioComarcaId and co.intCartorioId = :intCartorioId"
    "   and (co.dtaInicio is null or co.dtaInicio <= getdate())"
    "   and (co.dtaTermino is null or co.dtaTermino >= getdate())"
    " order by o.strOficialJustica");

// The types of distribution; fixed fragments narrow them by the number of courts.
const QString kSqlTiposDistribuicao = QStringLiteral(
    "Select intTipoDistribuicaoId, strTipoDistribuicao From tblTipoDistribuicao"
    " where bolDistribuicao = 'S'");

// These are ids of tblTipoDistribuicao. CarregarTiposDistribuicao writes some of them again as
// literals in its SQL fragments, so a change here has to be made there too.
constexpr int kTipoSorteioExc = 1;
constexpr int kTipoDependenciaExc = 2;
constexpr int kTipoDirigidaExc = 3;
constexpr int kTipoVaraUnicaExc = 4;

// Kept for the next case by the base form's clearing.
constexpr int kTagMantido = 10;

// Text that does not fit the mask gives an invalid QDate, not an error, so callers test isValid
// before relying on the result.
QDate DataDigitada(const QString& texto) {
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The sector's courts as "1,2,3", digits only.
QString ListaDeVaras(const QString& varas) {
    // Each run of digits becomes one id and everything else is a separator: "(3; 12)" gives
    // "3,12". Text without digits gives an empty string, which AberturaNoPeriodoExcepcional takes
    // as no courts.
    QStringList ids;
    static const QRegularExpression numero(QStringLiteral("\\d+"));
    for (auto it = numero.globalMatch(varas); it.hasNext();) ids << it.next().captured();
    return ids.join(u',');
}

// The amount typed, as a decimal text: points are thousands separators, the comma the
// decimal one.
QString ValorDecimal(const QString& texto) {
    // "1.234,56" loses its point and becomes "1234.56". Since points are dropped before the comma
    // is turned, "10.50" reads as 1050. Empty text becomes "0.00", so a caller that must refuse an
    // empty amount has to test the text itself.
    QString valor = texto.trimmed();
    valor.remove(u'.');
    valor.replace(u',', u'.');
    return valor.isEmpty() ? QStringLiteral("0.00") : valor;
}

// "17" gives 17, while empty text, "0", a negative number or letters give a null QVariant, so "no
// registered person" stays distinct from an id.
QVariant IdOpcional(const QString& texto) {
    bool ok = false;
    const int id = texto.trimmed().toInt(&ok);
    return ok && id > 0 ? QVariant(id) : QVariant();
}

}  // namespace

// The base constructor has to come first: the buttons renamed here and the pages MontarExcepcional
// extends are its work. Distributing starts disabled because no type of distribution has been
// chosen yet.
TFormCadastrarProcessoExcepcional::TFormCadastrarProcessoExcepcional(QWidget* dono)
    : TFormCadastrarPeticaoInicial(dono) {
    setObjectName(QStringLiteral("FormCadastrarProcessoExcepcional"));
    Titulo->setText(QStringLiteral("Cadastrar Processo Excepcional"));
    setWindowTitle(Titulo->text());
    Salvar->setText(QStringLiteral("&Distribuir"));
    Salvar->setEnabled(false);
    Inserir->setText(QStringLiteral("&Novo"));
    Inserir->show();
    Imprimir->setEnabled(false);
    Imprimir->hide();
    Localizar->setEnabled(false);
    Apagar->setEnabled(false);
    MontarExcepcional();
}

// Adds this form's own controls to the pages already built and registers their focus handlers. It
// runs once, from the constructor; a second run would add the controls and the handlers twice.
void TFormCadastrarProcessoExcepcional::MontarExcepcional() {
    // The case registration hub is not reached from here: the button stays disabled.
    auto* barra = qobject_cast<QFrame*>(Salvar->parentWidget());
    Cadastro = NovoBotao(barra, QStringLiteral("Cadastro"), QStringLiteral("Cadas&tro"),
                         QStringLiteral("Cadastrar as Informações do Processo Excepcional"));
    Cadastro->setEnabled(false);

    // A hidden field of this form, distinct from the motive on the distribution page, which
    // AjustarTipoDistribuicao keeps hidden. SalvarClick writes a fixed text here and sends it as
    // the motive.
    strMotivo = new TwwDBEdit(Panel4, QStringLiteral("strMotivo"));
    strMotivo->hide();
    LayoutTitulo()->addWidget(strMotivo);

    // No on-duty entry: the case was opened on the date typed here.
    Geral->bolPlantao->hide();
    PagPeticaoInicial->setTabText(AbaProcesso, QStringLiteral("Processo"));
    PagPeticaoInicial->setTabText(AbaCartaPrecatoria, QStringLiteral("Carta Precatória"));
    Geral->bolComarcaOrigem->setText(QStringLiteral("Processo Oriundo de outra Comarca ?"));
    Geral->Origem->lblNumeroProcesso->setText(QStringLiteral("Número Original Processo:"));

    auto* linha = new QHBoxLayout;
    linha->setSpacing(4);
    dtaAbertura = new TwwDBDateTimePicker(TabProcesso, QStringLiteral("dtaAbertura"));
    dtaAbertura->Tag = kTagMantido;
    dtaAbertura->setMaximumWidth(110);
    StrNumeroProcessoExcepcional =
        new TwwDBEdit(TabProcesso, QStringLiteral("StrNumeroProcessoExcepcional"));
    StrNumeroProcessoExcepcional->Tag = kTagMantido;
    StrNumeroProcessoExcepcional->setMaxLength(50);
    StrNumeroProcessoExcepcional->setMaximumWidth(180);
    // The validator only keeps the text to digits. The range, the year and whether the number is
    // taken are judged in StrNumeroProcessoExcepcionalExit.
    StrNumeroProcessoExcepcional->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,50}")), StrNumeroProcessoExcepcional));
    linha->addWidget(
        Rotulo(TabProcesso, QStringLiteral("lblDataAbertura"), QStringLiteral("Data Abertura:")));
    linha->addWidget(dtaAbertura);
    linha->addSpacing(12);
    linha->addWidget(Rotulo(TabProcesso, QStringLiteral("lblNumeroProcessoExcepcional"),
                            QStringLiteral("Número Antigo Original Processo:")));
    linha->addWidget(StrNumeroProcessoExcepcional);
    linha->addStretch(1);
    if (auto* coluna = qobject_cast<QVBoxLayout*>(TabProcesso->layout()))
        coluna->insertLayout(0, linha);
    // The new row sits above the page's own fields, so the tab order is chained by hand to match:
    // date, old number, then the first of the older fields.
    setTabOrder(dtaAbertura, StrNumeroProcessoExcepcional);
    setTabOrder(StrNumeroProcessoExcepcional, Geral->bolAssistenciaJudiciaria);

    // The old number is judged once the focus has left it.
    Eventos->Registrar({StrNumeroProcessoExcepcional->objectName(), QuandoControle::Sair,
                        AdiadoNaPeticao(this, [this] { StrNumeroProcessoExcepcionalExit(); })});
    // Enter does not leave the old number: it is judged when the clerk moves on.
    Eventos->Registrar(
        {StrNumeroProcessoExcepcional->objectName(), QuandoControle::Tecla, [](QKeyEvent& tecla) {
             return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
         }});
    // The bailiff, under the office on the distribution page (the motive's row stays hidden
    // here).
    sqlOficialJustica = new TADOQuery(this, QStringLiteral("sqlOficialJustica"), Sessao().Conexao,
                                      kSqlOficiaisJustica);
    sqlOficialJustica->Tag = 1;
    // The types are declared up front because AbrirOficiaisJustica clears the office when none is
    // chosen, and a null value carries no type of its own.
    for (const char* parametro : {"intMunicipioComarcaId", "intCartorioId"})
        sqlOficialJustica->ParamByName(parametro).DataType = TipoCampo::Inteiro;
    lblOficialJustica = Rotulo(Distribuicao, QStringLiteral("lblOficialJustica"),
                               QStringLiteral("Oficial de Justiça:"));
    intOficialJusticaId = new TwwDBLookupCombo(Distribuicao, QStringLiteral("intOficialJusticaId"));
    intOficialJusticaId->LookupField = QStringLiteral("intOficialJusticaId");
    intOficialJusticaId->Selected = {QStringLiteral("strOficialJustica\t40\tOficial de Justiça")};
    intOficialJusticaId->setMinimumWidth(300);
    if (auto* coluna = qobject_cast<QVBoxLayout*>(Distribuicao->layout()))
        if (auto* grade = qobject_cast<QGridLayout*>(coluna->itemAt(0)->layout())) {
            // rowCount is taken before anything is added, so it is the first row past those the
            // page already uses and the bailiff lands below them.
            const int linha = grade->rowCount();
            grade->addWidget(lblOficialJustica, linha, 0);
            grade->addWidget(intOficialJusticaId, linha, 1);
        }
    setTabOrder(Distribuicao->intCartorioId, intOficialJusticaId);
    // Both stay hidden until AjustarTipoDistribuicao finds a type that names a court, which is 3
    // or 4.
    lblOficialJustica->hide();
    intOficialJusticaId->hide();
    // The office chosen by the clerk or filled for the only court: its bailiffs.
    connect(Distribuicao->intCartorioId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { AbrirOficiaisJustica(); });
    // The list is also reread when the focus leaves the office, not just when its value changes.
    // Running twice does no harm to the choice, as AbrirOficiaisJustica keeps a bailiff who is
    // still offered.
    Eventos->Registrar({Distribuicao->intCartorioId->objectName(), QuandoControle::Sair,
                        AdiadoNaPeticao(this, [this] { AbrirOficiaisJustica(); })});
    Eventos->Registrar({intOficialJusticaId->objectName(), QuandoControle::Entrar,
                        AdiadoNaPeticao(this, [this] { intOficialJusticaId->showPopup(); })});
    Eventos->Registrar({intOficialJusticaId->objectName(), QuandoControle::Sair,
                        AdiadoNaPeticao(this, [this] { intOficialJusticaIdExit(); })});

    // After the page's own handling of a new type: what this registration shows for it.
    connect(
        Distribuicao->intTipoDistribuicaoId, &TwwDBLookupCombo::LookupValueMudou, this,
        [this] { AjustarTipoDistribuicao(); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- life

void TFormCadastrarProcessoExcepcional::FormCreate() {
    TFormCadastrarPeticaoInicial::FormCreate();
    // Assigned after the base's creation step, so that nothing set up there can replace this
    // handler.
    Classificacao->Arvore->OnClasseSelecionada = [this](QTreeWidget* arvore) {
        AplicarClasseSelecionada(arvore);
    };
}

// Takes the class id from the tree node, stores it with its classification in the hidden fields
// SalvarClick reads, and decides which extra page the class needs. With 279 the inquiry page
// shows, with 261 the letter page, with a class in neither list none. No id is in both lists, so
// this method shows at most one of the two. Without a current node everything stays as it was.
void TFormCadastrarProcessoExcepcional::AplicarClasseSelecionada(QTreeWidget* Sender) {
    QTreeWidgetItem* no = Sender ? Sender->currentItem() : nullptr;
    if (!no) return;
    const int classe = TArvoreClasses::EstadoDoNo(no);
    intClassificacaoId->setText(Classificacao->ClassificacaoDaClasse(classe));
    intClasseCNJId->setText(QString::number(classe));
    // Both pages are hidden first, or the page of the class chosen before would stay. Their
    // visibility matters later: SBClassificacaoClick routes by it and SalvarClick passes it to the
    // rules.
    MostrarAba(AbaCartaPrecatoria, false);
    MostrarAba(AbaInquerito, false);
    static constexpr int kInquerito[] = {115, 279, 280, 1461};
    static constexpr int kCartaPrecatoria[] = {261, 355, 1455, 1478};
    if (std::find(std::begin(kInquerito), std::end(kInquerito), classe) != std::end(kInquerito))
        MostrarAba(AbaInquerito, true);
    if (std::find(std::begin(kCartaPrecatoria), std::end(kCartaPrecatoria), classe) !=
        std::end(kCartaPrecatoria))
        MostrarAba(AbaCartaPrecatoria, true);
}

void TFormCadastrarProcessoExcepcional::FormShow() {
    TFormCadastrarPeticaoInicial::FormShow();
    // Hidden after the base has shown the form, so that its handling of the pages cannot bring
    // this one back. InserirClick repeats it for the same reason.
    MostrarAba(AbaCustas, false);
    dtaAbertura->setFocus();
}

// Readies the form for another case. It also runs at the end of a successful SalvarClick, so
// whatever must not carry over from one case to the next is reset here.
void TFormCadastrarProcessoExcepcional::InserirClick() {
    // The opening date and the old number stay for the next case of the same period.
    const QString abertura = dtaAbertura->text();
    // Both texts are copied before the base's step, which may clear the fields, and are put back
    // after it.
    const QString antigo = StrNumeroProcessoExcepcional->text();
    TFormCadastrarPeticaoInicial::InserirClick();
    dtaAbertura->setText(abertura);
    StrNumeroProcessoExcepcional->setText(antigo);
    MostrarAba(AbaCustas, false);
    Cadastro->setEnabled(false);
    // SalvarClick writes the new case's id here just before calling this method, so it is still
    // there when the base's step starts and is dropped once that has finished.
    intPeticaoInicialId->clear();
    strMotivo->clear();
    Geral->Partes->bolReuPreso->setChecked(false);
    intOficialJusticaId->SetLookupValue({});
    // No type chosen yet: nothing to distribute.
    Salvar->setEnabled(false);
    // A successful SalvarClick returns with the flag still raised; it is lowered here so that the
    // question asked on leaving the bailiff works for the next case.
    EmDistribuicao = false;
    // In these districts the exemption is ticked and locked. It is set again for each new case,
    // after the base's step, so that clearing the form cannot untick it.
    if (Sessao().ComarcaTipo2) {
        Geral->bolParteIsentaCustas->setChecked(true);
        Geral->bolParteIsentaCustas->setEnabled(false);
    }
    dtaAbertura->setFocus();
}

// ---------------------------------------------------------------- first page

bool TFormCadastrarProcessoExcepcional::ValidarAbaProcesso() {
    // Reports one failed check: shows the message, brings the first page back, focuses the field
    // and returns false. The checks below return at once, so the clerk sees just the first
    // problem.
    const auto falha = [this](const QString& mensagem, QWidget* foco) {
        ShowMessage(mensagem);
        AtivarAba(AbaProcesso);
        foco->setFocus();
        return false;
    };
    // Only an empty date is refused here. Whether the text is a real date, and lies in an
    // exceptional period, is worked out in SalvarClick.
    if (dtaAbertura->text().trimmed().isEmpty())
        return falha(QStringLiteral("Data de Abertura Inválida"), dtaAbertura);
    if (Geral->Partes->strParteAtiva->text().trimmed().isEmpty())
        return falha(QStringLiteral("Informações sobre autor da ação estão inválidas"),
                     Geral->Partes->strParteAtiva);
    // The lawyer's name is what is tested, but the focus depends on how it gets filled: the name
    // itself for an unregistered lawyer, otherwise the registration number.
    if (Geral->Partes->strAdvogadoParteAtiva->text().trimmed().isEmpty())
        return falha(QStringLiteral("Informações sobre advogado do autor da ação estão inválidas"),
                     Geral->Partes->bolAdvogadoNaoCadastrado->isChecked()
                         ? static_cast<QWidget*>(Geral->Partes->strAdvogadoParteAtiva)
                         : static_cast<QWidget*>(Geral->Partes->strOab));
    if (Geral->Partes->strPartePassiva->text().trimmed().isEmpty())
        return falha(QStringLiteral("Informações sobre as réu da ação estão inválidas"),
                     Geral->Partes->strPartePassiva);
    if (Geral->intQuantidadeDocumentos->value() < 0 || Geral->intVolumes->value() < 0)
        return falha(QStringLiteral("Informações sobre Quantidades de Documentos e de Volumes "
                                    "estão inválidas"),
                     Geral->intQuantidadeDocumentos);
    // ValorDecimal turns empty text into "0.00", which would convert, so the raw text is tested
    // for emptiness as well. "0,00" passes; "1,2,3" becomes "1.2.3", fails to convert and is
    // refused.
    bool numero = false;
    const double valor = ValorDecimal(Geral->monValorAcao->text()).toDouble(&numero);
    if (Geral->monValorAcao->text().trimmed().isEmpty() || !numero || valor < 0)
        return falha(QStringLiteral("Informações sobre o valor da ação estão inválidas"),
                     Geral->monValorAcao);
    return true;
}

// Only leaving the first page is guarded; a change from another page goes through without a check
// here.
void TFormCadastrarProcessoExcepcional::PagPeticaoInicialChanging(bool& AllowChange) {
    if (PagPeticaoInicial->currentIndex() == AbaProcesso && !ValidarAbaProcesso())
        AllowChange = false;
}

void TFormCadastrarProcessoExcepcional::SBProcessoClick() {
    if (!ValidarAbaProcesso()) return;
    MostrarAba(AbaClassificacao, true);
    AtivarAba(AbaClassificacao);
    Classificacao->intCompetenciaId->setFocus();
}

// Accepts 11801 up to 2147483647. The upper limit lets the caller bind the number as a 32-bit
// integer. When the text does not convert, numero is set to 0 and the result is false, so read it
// only after a true result.
bool TFormCadastrarProcessoExcepcional::NumeroAntigoNoIntervalo(const QString& texto,
                                                                qint64& numero) {
    bool ok = false;
    numero = texto.trimmed().toLongLong(&ok);
    return ok && numero > 11800 && numero <= std::numeric_limits<qint32>::max();
}

// Judges the old number in order: range, year, year against the opening date, period, and last
// whether the district already has it. An empty field passes, so the number may be left out here.
// For example, "12342005" with an opening date in 2005 gets as far as the database check, while
// with one in 2006 it is refused before any query.
bool TFormCadastrarProcessoExcepcional::StrNumeroProcessoExcepcionalExit() {
    const QString texto = StrNumeroProcessoExcepcional->text().trimmed();
    if (texto.isEmpty()) return true;
    const auto recusar = [this](const QString& mensagem) {
        ShowMessage(mensagem);
        StrNumeroProcessoExcepcional->setFocus();
        return false;
    };
    qint64 numero = 0;
    if (!NumeroAntigoNoIntervalo(texto, numero))
        return recusar(QStringLiteral("Informe um número válido para o processo excepcional."));
    // The year is the last four digits, and the range check ensures there are at least five. The
    // limits meet: 11801, the smallest number accepted, ends in 1801, the smallest year accepted.
    const int ano = texto.right(4).toInt();
    if (ano <= 1800 || ano >= 2100)
        return recusar(
            QStringLiteral("O Ano no número do processo excepcional esta incorreto. Verifique."));
    // Compares text with text, so it counts on the date being typed with a four-digit year at the
    // end.
    if (dtaAbertura->text().trimmed().right(4) != texto.right(4))
        return recusar(QStringLiteral(
            "Ano de Abertura diferente do Ano no número do processo excepcional. Verifique."));
    // Outside a period this shows its refusal, but the result does not end the method: the number
    // is still looked up. SalvarClick works out the period again and hands the answer to the
    // rules.
    VerificarPeriodoExcepcional();
    Query ocupado(Sessao().Conexao, kSqlNumeroOcupado);
    // The cast loses nothing, because NumeroAntigoNoIntervalo has already capped the number at the
    // 32-bit maximum.
    ocupado.ParamByName("intprocessoid") = static_cast<int>(numero);
    ocupado.ParamByName("intmunicipiocomarcaid") = Sessao().ComarcaId;
    ocupado.Open();
    if (ocupado.RecordCount() > 0)
        return recusar(QStringLiteral("Já existe processo cadastrado com o número ") + texto);
    return true;
}

// Looks for a period of the whole district first and asks about the outside courts only when there
// is none. It shows no message, so SalvarClick can use it to collect facts while
// VerificarPeriodoExcepcional adds the refusal. An invalid date is answered false without a query.
bool TFormCadastrarProcessoExcepcional::AberturaNoPeriodoExcepcional(const QDate& abertura) {
    if (!abertura.isValid()) return false;
    Query comarca(Sessao().Conexao, kSqlPeriodoComarca);
    comarca.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    comarca.ParamByName("dtaAbertura") = abertura;
    comarca.Open();
    if (comarca.RecordCount() > 0 && comarca.Fields(0).AsInteger() != 0) return true;
    const QString varas = ListaDeVaras(Sessao().VarasDistribuicaoExterna);
    // Without courts no court period can match, so the second query is not run.
    if (varas.isEmpty()) return false;
    Query vara(Sessao().Conexao, kSqlPeriodoVara);
    vara.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    vara.ParamByName("dtaAbertura") = abertura;
    vara.ParamByName("varas") = varas;
    vara.Open();
    return vara.RecordCount() > 0 && vara.Fields(0).AsInteger() != 0;
}

bool TFormCadastrarProcessoExcepcional::VerificarPeriodoExcepcional() {
    // An empty date is answered false without a message, as ValidarAbaProcesso reports that one. A
    // date that is typed but invalid does get the refusal.
    if (dtaAbertura->text().trimmed().isEmpty()) return false;
    if (AberturaNoPeriodoExcepcional(DataDigitada(dtaAbertura->text()))) return true;
    MostrarRecusaExcepcional(RecusaForaDoPeriodoExcepcional());
    return false;
}

// ---------------------------------------------------------------- classification

void TFormCadastrarProcessoExcepcional::AvancarParaDistribuicao() {
    MostrarAba(AbaDistribuicao, true);
    AtivarAba(AbaDistribuicao);
    Distribuicao->intTipoDistribuicaoId->setFocus();
}

// Sends the clerk to the letter page, the inquiry page or straight to distribution, according to
// what AplicarClasseSelecionada left visible. Without both a competence and a class text nothing
// moves on.
void TFormCadastrarProcessoExcepcional::SBClassificacaoClick() {
    if (Classificacao->intCompetenciaId->text().trimmed().isEmpty() ||
        Classificacao->memClasseCNJ->toPlainText().isEmpty()) {
        MensagemInformacao(
            QStringLiteral("Selecione uma Competência e uma Classe para o processo."));
        AtivarAba(AbaClassificacao);
        return;
    }
    // The distribution tab is shown even when the letter or inquiry page comes first, so it can be
    // reached from there.
    MostrarAba(AbaDistribuicao, true);
    if (AbaVisivel(AbaCartaPrecatoria)) {
        AtivarAba(AbaCartaPrecatoria);
        CartaPrecatoria->strNumeroCartaPrecatoria->setFocus();
        return;
    }
    if (AbaVisivel(AbaInquerito)) {
        AtivarAba(AbaInquerito);
        Inquerito->intDistritoPolicialId->setFocus();
        return;
    }
    AvancarParaDistribuicao();
}

void TFormCadastrarProcessoExcepcional::SBCartaPrecatoriaClick() {
    // The letter's number is not judged on leaving its page; SalvarClick passes it to the rules.
    // The inquiry works the same way.
    AvancarParaDistribuicao();
}

void TFormCadastrarProcessoExcepcional::SBInqueritoClick() {
    AvancarParaDistribuicao();
}

// ---------------------------------------------------------------- distribution page

void TFormCadastrarProcessoExcepcional::TabDistribuicaoEnter() {
    EmDistribuicao = false;
    TFormCadastrarPeticaoInicial::TabDistribuicaoEnter();
    // The types are reread on each run because the competence may have changed since. This also
    // puts the preselected type back, so an earlier choice does not survive coming back to the
    // page.
    CarregarTiposDistribuicao();
}

// Offers the types that fit the number of courts serving the competence. With three courts, types
// 1 and 4 are left out and 3 is preselected; with one, only 4 and 2 are offered and 4 is
// preselected; with none, the list is not narrowed, nothing is preselected and distributing is
// disabled.
void TFormCadastrarProcessoExcepcional::CarregarTiposDistribuicao() {
    const QString competencia = Classificacao->intCompetenciaId->text().trimmed();
    Query varas(Sessao().Conexao, kSqlQuantidadeVaras);
    varas.ParamByName("intCompetenciaId").DataType = TipoCampo::Inteiro;
    // An empty competence is bound as null, which equals no row, so the count is 0 and the branch
    // without courts applies.
    if (competencia.isEmpty())
        varas.ParamByName("intCompetenciaId").Clear();
    else
        varas.ParamByName("intCompetenciaId") = competencia.toInt();
    varas.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    varas.Open();
    const int quantidade = varas.FieldByName("quantidade").AsInteger();

    // Only fixed fragments go into the text.
    QString sql = kSqlTiposDistribuicao;
    QString preescolhido;
    if (quantidade > 1) {
        sql += QStringLiteral(" and intTipoDistribuicaoId not in (4,1) ");
        preescolhido = QString::number(kTipoDirigidaExc);
    } else if (quantidade == 1) {
        sql += QStringLiteral(" and intTipoDistribuicaoId in (4,2) ");
        preescolhido = QString::number(kTipoVaraUnicaExc);
    }
    sql += QStringLiteral(" Order By strTipoDistribuicao");
    TAbaPeticaoDistribuicao& aba = *Distribuicao;
    aba.SqlTipoDistribuicao->Close();
    aba.SqlTipoDistribuicao->setSql(sql);
    aba.SqlTipoDistribuicao->Open();
    aba.intTipoDistribuicaoId->DefinirConsulta(*aba.SqlTipoDistribuicao);
    aba.lkpTipoDistribuicaoId->clear();
    {
        // Signals are blocked while the type is set, so the page's change handler runs once, by
        // the direct call below, and not also through the signal. The form's own connection stays
        // silent too, which is why AjustarTipoDistribuicao is called at the end.
        const QSignalBlocker bloqueio(aba.intTipoDistribuicaoId);
        aba.intTipoDistribuicaoId->SetLookupValue(preescolhido);
    }
    if (preescolhido.isEmpty()) {
        aba.intTipoDistribuicaoIdChange();
        // Comes after the page's handler, so that whatever it does to the button cannot leave it
        // enabled with no type chosen.
        Salvar->setEnabled(false);
    } else {
        aba.intTipoDistribuicaoIdChange();
    }
    AjustarTipoDistribuicao();
}

// Fits the page to the type: 3 shows court, office and bailiff for the clerk to choose; 4 shows
// them with court and office locked and filled in; the others hide them. It runs when the type
// changes, when the types are loaded and again before saving, so it must give the same result when
// repeated.
void TFormCadastrarProcessoExcepcional::AjustarTipoDistribuicao() {
    TAbaPeticaoDistribuicao& aba = *Distribuicao;
    const int tipo = aba.TipoDistribuicaoEscolhido().toInt();
    const bool comVara = tipo == kTipoDirigidaExc || tipo == kTipoVaraUnicaExc;
    for (QWidget* controle : std::initializer_list<QWidget*>{aba.lblVara, aba.intVaraId,
                                                             aba.lblCartorio, aba.intCartorioId}) {
        controle->setVisible(comVara);
        controle->setEnabled(tipo != kTipoVaraUnicaExc);
    }
    lblOficialJustica->setVisible(comVara);
    intOficialJusticaId->setVisible(comVara);
    // A hidden bailiff would still be read by SalvarClick, so the choice is dropped along with the
    // field.
    if (!comVara) intOficialJusticaId->SetLookupValue({});
    // The motive is this registration's own.
    aba.lblMotivo->hide();
    aba.strMotivo->hide();
    if (tipo != kTipoVaraUnicaExc) return;
    // The only court and its first office.
    const TabelaLookup& varas = aba.intVaraId->Linhas();
    if (varas.Linhas.isEmpty()) return;
    // indexOf gives -1 when the column is not found; max turns that into 0, so the first column is
    // used.
    const int chave = std::max<qsizetype>(0, varas.Colunas.indexOf(QStringLiteral("intVaraId")));
    // Filled only when empty, so a repeated call keeps the court already there.
    if (aba.intVaraId->LookupValue().isEmpty())
        aba.intVaraId->SetLookupValue(varas.Linhas.first().value(chave));
    // Setting the court from code moves no focus, so its exit step is called by hand, before the
    // office list is read below.
    aba.intVaraIdExit();
    const TabelaLookup& cartorios = aba.intCartorioId->Linhas();
    if (aba.intCartorioId->LookupValue().isEmpty() && !cartorios.Linhas.isEmpty()) {
        const int coluna =
            std::max<qsizetype>(0, cartorios.Colunas.indexOf(QStringLiteral("intCartorioId")));
        aba.intCartorioId->SetLookupValue(cartorios.Linhas.first().value(coluna));
    }
    AbrirOficiaisJustica();
}

// Lists the bailiffs of the current office. Without an office the parameter is null, no row
// matches and the list comes out empty.
void TFormCadastrarProcessoExcepcional::AbrirOficiaisJustica() {
    // Remembered before the list is replaced, so the choice can be checked against the new rows
    // and put back.
    const QString escolhido = intOficialJusticaId->LookupValue();
    sqlOficialJustica->Close();
    sqlOficialJustica->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    const QString cartorio = Distribuicao->intCartorioId->LookupValue().trimmed();
    if (cartorio.isEmpty())
        sqlOficialJustica->ParamByName("intCartorioId").Clear();
    else
        sqlOficialJustica->ParamByName("intCartorioId") = cartorio.toInt();
    sqlOficialJustica->Open();
    intOficialJusticaId->DefinirConsulta(*sqlOficialJustica);
    // A bailiff of another office is no choice for this one.
    bool oferecido = false;
    // Column 0 is the bailiff's id, the first column of the select; changing the column order
    // there would break this comparison.
    for (const QStringList& linha : intOficialJusticaId->Linhas().Linhas)
        oferecido = oferecido || linha.value(0) == escolhido;
    intOficialJusticaId->SetLookupValue(oferecido ? escolhido : QString());
}

void TFormCadastrarProcessoExcepcional::intOficialJusticaIdExit() {
    // The question makes sense only when a distribution could start. The flag keeps it away when
    // the focus moves because one is already running, and a disabled button means there is nothing
    // to save.
    if (EmDistribuicao || !Salvar->isEnabled()) return;
    if (MessageDlg(QStringLiteral("Deseja salvar o processo?"), TipoMensagem::Confirmacao,
                   Botoes::SimNao) == Resposta::Sim)
        SalvarClick();
}

// Sorts the reference case into four answers: an incomplete number or an id of "-1" is invalid, an
// empty id is not judged, and otherwise the case counts as found only if its court can be read.
ReferenciaExcepcional TFormCadastrarProcessoExcepcional::JulgarProcessoReferencia() {
    TAbaPeticaoDistribuicao& aba = *Distribuicao;
    // A unique number with a part missing names no case: refused before it is looked up.
    if (aba.ReferenciaEmModoNumeroUnico() && !aba.edtPesquisa->text().trimmed().isEmpty() &&
        (aba.edDV->text().size() != 2 || aba.edAno->text().size() != 4 ||
         aba.edUO->text().trimmed().isEmpty()))
        return ReferenciaExcepcional::Invalida;
    const QString id = aba.IdProcessoReferencia();
    // The id is kept in the hidden field because SalvarClick takes the reference from there once
    // the rules have passed.
    aba.intProcessoReferenciaId->setText(id);
    if (id == QLatin1String("-1")) return ReferenciaExcepcional::Invalida;
    if (id.isEmpty()) return ReferenciaExcepcional::NaoJulgada;
    return aba.VaraDoProcessoReferencia(id) ? ReferenciaExcepcional::Encontrada
                                            : ReferenciaExcepcional::Inexistente;
}

// ---------------------------------------------------------------- distributing

void TFormCadastrarProcessoExcepcional::MostrarRecusaExcepcional(const Recusa& recusa) {
    MostrarMensagemRecusa(recusa);
    // The page is activated before the focus is set, since a control on a page that is not showing
    // cannot take it. A negative page leaves the clerk where they are, and a control name that is
    // not found is ignored.
    if (recusa.Aba >= 0) AtivarAba(recusa.Aba);
    if (recusa.Controle.isEmpty()) return;
    if (auto* controle = findChild<QWidget*>(recusa.Controle)) controle->setFocus();
}

// Works in stages: collect the facts, let the rules judge them, copy the pages into the input, run
// the distribution, then show the result or the error. Nothing is sent to be distributed until the
// rules have no refusal.
void TFormCadastrarProcessoExcepcional::SalvarClick() {
    DadosProcessoExcepcional dados;
    dados.TermoEscolhido = !Geral->IntMunicipioTermoId->LookupValue().trimmed().isEmpty();
    dados.NumeroOrigemPorValidar = Geral->Origem->NumeroUnicoPendente();
    dados.ComCartaPrecatoria = AbaVisivel(AbaCartaPrecatoria);
    dados.NumeroCartaPrecatoria = CartaPrecatoria->strNumeroCartaPrecatoria->text();
    dados.ComInquerito = AbaVisivel(AbaInquerito);
    dados.NumeroInquerito = Inquerito->strNumeroInquerito->text();
    dados.TextoAbertura = dtaAbertura->text();
    const QDate abertura = DataDigitada(dtaAbertura->text());
    dados.AberturaValida = abertura.isValid();
    TAbaPeticaoDistribuicao& aba = *Distribuicao;
    const int tipo = aba.TipoDistribuicaoEscolhido().toInt();
    // Both only read: asked before the rules judge, whatever they refuse first.
    dados.AberturaNoPeriodo = AberturaNoPeriodoExcepcional(abertura);
    // The reference is judged only for a distribution by dependency; for other types the field
    // keeps its initial value.
    if (tipo == kTipoDependenciaExc) dados.Referencia = JulgarProcessoReferencia();
    dados.ClasseCnjValida = Classificacao->Arvore->ClasseValidaSelecionada();
    // This return comes before the cursor and the flag are changed, so a refusal has nothing to
    // undo.
    if (const std::optional<Recusa> recusa = RecusaProcessoExcepcional(dados)) {
        MostrarRecusaExcepcional(*recusa);
        return;
    }
    // With a single court this fills a court or office that is still empty, so it has to run
    // before the two are read below.
    AjustarTipoDistribuicao();

    // Override cursors stack in Qt, so each way out from here on must restore it exactly once, as
    // both the success and the error path do. A new early return would need its own restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EmDistribuicao = true;
    strMotivo->setText(QStringLiteral("Processo Excepcional"));

    TSessao& sessao = Sessao();
    EntradaDistribuicaoExcepcional e;
    e.Abertura = abertura;
    e.MunicipioComarcaID = intMunicipioComarcaId->text().trimmed().toInt();
    e.ParteAtiva = Geral->Partes->strParteAtiva->text();
    // The ids of the parties and the lawyer go as null when nobody registered was chosen, unlike
    // the ids read below with toInt, where an empty field gives 0.
    e.intParteAutorId = IdOpcional(Geral->Partes->intParteAutorId->text());
    e.AdvogadoParteAtiva = Geral->Partes->strAdvogadoParteAtiva->text();
    e.intAdvogadoAutorId = IdOpcional(Geral->Partes->intAdvogadoAutorId->text());
    e.PartePassiva = Geral->Partes->strPartePassiva->text();
    e.intParteReuId = IdOpcional(Geral->Partes->intParteReuId->text());
    e.Observacao = Geral->strObservacao->toPlainText();
    e.QuantidadeDocumentos = Geral->intQuantidadeDocumentos->value();
    e.Volumes = Geral->intVolumes->value();
    // Reduced to plain digits and then given a decimal comma again: "1.234,56" goes out as
    // "1234,56", without the thousands point.
    e.ValorAcao = ValorDecimal(Geral->monValorAcao->text()).replace(u'.', u',');
    e.AssistenciaJudiciaria = Geral->bolAssistenciaJudiciaria->isChecked();
    e.ParteIsentaCustas = Geral->bolParteIsentaCustas->isChecked();
    e.SegredoJustica = Geral->bolSegredoJustica->isChecked();
    e.ClassificacaoID = intClassificacaoId->text().trimmed().toInt();
    e.Excepcional = true;
    e.SetorID = sessao.SetorId;
    e.ComarcaOrigem = Geral->bolComarcaOrigem->isChecked();
    e.MunicipioCartaPrecatoriaID =
        CartaPrecatoria->intMunicipioCartaPrecatoriaId->LookupValue().toInt();
    e.Expedicao = CartaPrecatoria->dtaExpedicao->Date();
    e.NumeroCartaPrecatoria = CartaPrecatoria->strNumeroCartaPrecatoria->text();
    e.Deprecante = CartaPrecatoria->strDeprecante->text();
    e.PrazoCumprimento = CartaPrecatoria->strPrazoCumprimento->value();
    e.DistritoPolicialID = Inquerito->intDistritoPolicialId->LookupValue().toInt();
    e.DataInquerito = Inquerito->dtaInquerito->Date();
    e.dtaFato = Inquerito->dtaFato->Date();
    e.strOrigem = Inquerito->strOrigem->text();
    e.NumeroInquerito = Inquerito->strNumeroInquerito->text();
    e.TipoDistribuicao = tipo;
    e.ProcessoIDOriginal = Geral->Origem->intNumeroProcesso->text();
    e.MunicipioComarcaIDOriginal =
        Geral->Origem->intMunicipioComarcaOrigemId->LookupValue().toInt();
    e.MunicipioTermoIDOriginal = Geral->Origem->IntMunicipioTermoOrigemId->LookupValue().toInt();
    e.ProcessoReferenciaID = aba.intProcessoReferenciaId->text().trimmed().toInt();
    e.VaraID = aba.intVaraId->LookupValue().toInt();
    e.SecretariaID = aba.intCartorioId->LookupValue().toInt();
    e.OficialID = intOficialJusticaId->LookupValue().toInt();
    e.Motivo = strMotivo->text();
    e.RedistribuicaoNormal = true;
    e.DistribuicaoouRedistribuicao = true;
    e.NumeroProcessoAntigo = StrNumeroProcessoExcepcional->text().trimmed();
    e.CompetenciaId = Classificacao->intCompetenciaId->text().trimmed().toInt();
    e.ClasseCNJId = intClasseCNJId->text().trimmed().toInt();
    e.UsuarioId = sessao.UsuarioId;
    e.ReuPreso = Geral->Partes->bolReuPreso->isChecked();
    e.strNumeroUnico = Geral->Origem->NumeroUnicoOrigem();
    e.intMunicipioTermoId = Geral->IntMunicipioTermoId->LookupValue().toInt();

    QString mensagem;
    int processo = 0;
    std::unique_ptr<Query> resultado = ExecutarDistribuicaoExcepcional(sessao.Conexao, e);
    // No query object and no row are handled alike, since neither says whether a case was created.
    if (!resultado || resultado->RecordCount() == 0) {
        mensagem = QStringLiteral("Erro ao chamar função InserirProcessoExcepcional ");
    } else {
        resultado->First();
        mensagem = resultado->FieldByName("MSG").AsString();
        processo = resultado->FieldByName("intProcessoId").AsInteger();
        // An empty message alone is not success: the row must also bring a positive case id. An
        // empty message with id 512 succeeds; with id 0 it becomes the generic error.
        if (mensagem.isEmpty() && processo <= 0)
            mensagem = QStringLiteral("Erro ao chamar função InserirProcessoExcepcional ");
    }

    if (mensagem.isEmpty()) {
        // The new case's hearing, where the court schedules one after a distribution.
        AudienciaAposDistribuicao::Oferecer(this, processo,
                                            intClasseCNJId->text().trimmed().toInt());
        auto resultadoForm = TFormModelo::Criar<TFormResultadoDistribuicao>(this);
        resultadoForm->SqlProcesso.Close();
        // The parameters are set by position, the case first and the district second, so their
        // order in the result form's query matters.
        resultadoForm->SqlProcesso.Params(0) = processo;
        resultadoForm->SqlProcesso.Params(1) = sessao.ComarcaId;
        resultadoForm->SqlProcesso.Open();
        // Secrecy and the prisoner mark are read from this form's pages, so this must happen
        // before InserirClick clears them.
        resultadoForm->Label20->setVisible(Geral->bolSegredoJustica->isChecked());
        resultadoForm->lblReuPreso->setVisible(Geral->Partes->bolReuPreso->isChecked());
        // Restored before the modal result form opens, or the clerk would work in it under the
        // wait cursor.
        QApplication::restoreOverrideCursor();
        Salvar->setEnabled(true);
        resultadoForm->exec();
        // The result form is released before this one is cleared for the next case.
        resultadoForm.reset();
        intPeticaoInicialId->setText(QString::number(processo));
        InserirClick();
        return;
    }
    QApplication::restoreOverrideCursor();
    // On an error the pages keep what was typed, so the clerk can try again; lowering the flag
    // lets leaving the bailiff offer to save once more.
    EmDistribuicao = false;
    ShowMessage(QStringLiteral("Não foi possível cadastrar o processo excepcional!\rOcorreu o "
                               "erro: ") +
                mensagem + QStringLiteral("\r") + QStringLiteral("Por favor, tente novamente."));
}

bool TFormCadastrarProcessoExcepcional::PedeAssunto() const {
    // The answer is fixed: it depends on neither the class nor the type of distribution chosen.
    return false;
}
