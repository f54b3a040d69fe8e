/*
 * Builds the "Dados do Processo" header of a penal-execution screen and fills it from two queries
 * on the session's district and one case. The caller writes the case id into the hidden
 * intProcessoVECId before the form is shown. FormShow reads that id, lets the base open its
 * queries, then has CarregarProcessoVEC run both queries and write the labels. The hidden edit is
 * where the id lives, so code that may overwrite the edits has to save the id and put it back.
 * Descendants place their own controls in AreaProcesso, under the header.
 */
#include "framework/FormBasicoProcessoVEC.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// CarregarProcessoVEC reads these columns by name, so renaming or dropping one here means changing
// it there too. The filter takes the district as well as the id: an id that exists only in another
// district returns no row.
const QString kSqlProcessoVEC = QStringLiteral(
    "select intProcessoVECId, intMunicipioComarcaId, strMunicipioComarca, strUFComarca,"
    " strNumeroProcessoVEC, strParte, strVulgo, strPai, strMae, intPenaAno, intPenaMes, intPenaDia,"
    " dtaInicioPena, dtaTerminoPena, strRegimePena, strCrime, strProcessoVECStatus, bolPreso, bolForagido,"
    " bolPrisaoDomiciliar, bolExecucaoProvisoria, bolMedidaSegurancaTratamentoAmbulatorial,"
    " bolMedidaSegurancaInternacao, bolPenaAlternativaPecunia, bolPenaAlternativaServicos,"
    " bolPenaAlternativaInterdicaoDireito, bolPenaAlternativaFimSemana, bolPenaAlternativaMulta,"
    " bolSuspensaoCondicionalProcesso"
    " from viewProcessoVEC"
    " where intProcessoVECId = :intProcessoVECId and intMunicipioComarcaId = :intMunicipioComarcaId");

// The order matters because the header shows the first row alone: with several cases of origin,
// the one whose strProcessoOrigem sorts first is displayed.
const QString kSqlRelacionados = QStringLiteral(
    "select strProcessoOrigem, strTipoOrigem from viewProcessoRelacionadoVEC"
    " where intMunicipioComarcaPrincipalId = :intMunicipioComarcaId"
    " and intProcessoVECPrincipalId = :intProcessoVECId order by strProcessoOrigem");

// Anything but an exact "S" counts as no, so "N", an empty text and a lower-case "s" all give
// "NÃO".
QString SimNao(const QString& valor) {
    return valor == u"S" ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

}  // namespace

// Zero parts are written out, not skipped: 1, 6 and 0 give "1 ANO(S), 6 MES(ES), 0 DIA(S) ", with
// the space at the end. The numbers are taken as they come; 14 months are not turned into a year
// and two months.
QString PenaAplicadaCabecalho(int anos, int meses, int dias) {
    return QString::number(anos) + QStringLiteral(" ANO(S), ") + QString::number(meses) +
           QStringLiteral(" MES(ES), ") + QString::number(dias) + QStringLiteral(" DIA(S) ");
}

// The order of the tests decides when both flags are "S": outpatient treatment wins and the
// internment is not mentioned. "NÃO" is left for the case where neither flag is "S".
QString MedidaSegurancaCabecalho(const QString& tratamento, const QString& internacao) {
    if (tratamento == u"S") return QStringLiteral("TRATAMENTO AMBULATORIAL");
    if (internacao == u"S") return QStringLiteral("INTERNAÇÃO");
    return QStringLiteral("NÃO");
}

// The controls are created here without data; the labels stay blank until CarregarProcessoVEC
// runs. The queries, the group box and AreaProcesso get a Qt parent, so they are destroyed with
// the form.
TFormBasicoProcessoVEC::TFormBasicoProcessoVEC(QWidget* dono) : TFormBasicoVEC(dono) {
    intProcessoVECId = new TwwDBEdit(Panel4, QStringLiteral("intProcessoVECId"));
    intProcessoVECId->hide();
    Conexao& conexao = Sessao().Conexao;
    SqlProcessoVEC =
        new TADOQuery(this, QStringLiteral("SqlProcessoVEC"), conexao, kSqlProcessoVEC);
    SqlRelacionados =
        new TADOQuery(this, QStringLiteral("SqlRelacionados"), conexao, kSqlRelacionados);
    // CarregarProcessoVEC opens these two itself, because they need the case id as a parameter as
    // well as the district.
    SqlProcessoVEC->Tag = 1;
    SqlRelacionados->Tag = 1;

    auto* corpo = new QVBoxLayout(AreaCliente);
    grpDadosProcesso = new QGroupBox(QStringLiteral("Dados do Processo"), AreaCliente);
    grpDadosProcesso->setObjectName(QStringLiteral("grpDadosProcesso"));
    auto* g = new QGridLayout(grpDadosProcesso);
    int linha = 0;
    int coluna = 0;
    // Places one caption and its value at the current cell and moves on. Each pair takes two
    // columns, so the row changes after three pairs, when coluna reaches 6. The lambda captures
    // linha and coluna by reference, so the order of the calls below is the order on the screen.
    const auto valor = [&](const char* rotulo, const char* nome) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), grpDadosProcesso), linha, coluna);
        auto* v = new QLabel(grpDadosProcesso);
        v->setObjectName(QString::fromLatin1(nome));
        v->setStyleSheet(QStringLiteral("font-weight: bold"));
        g->addWidget(v, linha, coluna + 1);
        coluna += 2;
        if (coluna >= 6) {
            coluna = 0;
            ++linha;
        }
        return v;
    };
    lblProcessoVEC = valor("Número:", "lblProcessoVEC");
    lblComarca = valor("Comarca:", "lblComarca");
    lblSentenciado = valor("Sentenciado:", "lblSentenciado");
    lblVulgo = valor("Vulgo:", "lblVulgo");
    lblPai = valor("Filiação:", "lblPai");
    // The blank caption keeps the grid in step: the mother's name sits beside the father's, and
    // both read under "Filiação:".
    lblMae = valor("", "lblMae");
    lblPenaAplicada = valor("Pena Aplicada:", "lblPenaAplicada");
    lblDataInicio = valor("Data Início:", "lblDataInicio");
    lblDataTermino = valor("Previsão Término:", "lblDataTermino");
    lblRegime = valor("Regime:", "lblRegime");
    lblCrime = valor("Crime:", "lblCrime");
    lblStatus = valor("Status Processo:", "lblStatus");
    lblPreso = valor("Preso ?", "lblPreso");
    lblForagido = valor("Foragido ?", "lblForagido");
    lblMedidaSeguranca = valor("Medida de Segurança ?", "lblMedidaSeguranca");
    lblPrisaoDomiciliar = valor("Prisão Domiciliar ?", "lblPrisaoDomiciliar");
    lblSuspensao = valor("Suspensão Condicional do Processo ?", "lblSuspensao");
    // The object name differs from the member name here, so a lookup by name must use
    // lkp_ProcessoRelacionado.
    lblRelacionados = valor("Processos Relacionados:", "lkp_ProcessoRelacionado");
    auto* alternativa = new QGroupBox(QStringLiteral("Pena Alternativa"), grpDadosProcesso);
    auto* ga = new QGridLayout(alternativa);
    int c = 0;
    // Lays all its pairs on row 0: c grows by two a call, so captions fall on even columns and
    // values on odd ones. The five calls fill columns 0 to 9.
    const auto sn = [&](const char* rotulo, const char* nome) {
        ga->addWidget(new QLabel(QString::fromUtf8(rotulo), alternativa), 0, c++);
        auto* v = new QLabel(alternativa);
        v->setObjectName(QString::fromLatin1(nome));
        ga->addWidget(v, 0, c++);
        return v;
    };
    lblFimDeSemana = sn("Fim de Semana ?", "lblFimDeSemana");
    lblInterdicao = sn("Interdição de Direitos ?", "lblInterdicao");
    lblServicos = sn("Serviços ?", "lblServicos");
    lblPecunia = sn("Pecúnia ?", "lblPecunia");
    lblMulta = sn("Multa ?", "lblMulta");
    // The eighteen values above fill rows 0 to 5 and leave linha at 6, so this box goes to row 7
    // and the provisional-execution notice to row 8. Counting from linha keeps both below the
    // values when pairs are added, even if the last row is only partly filled.
    g->addWidget(alternativa, linha + 1, 0, 1, 6);
    lblExecucaoProvisoria = new QLabel(QStringLiteral("EXECUÇÃO PROVISÓRIA"), grpDadosProcesso);
    lblExecucaoProvisoria->setObjectName(QStringLiteral("lblExecucaoProvisoria"));
    lblExecucaoProvisoria->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    // Hidden until a loaded case has bolExecucaoProvisoria equal to "S".
    lblExecucaoProvisoria->hide();
    g->addWidget(lblExecucaoProvisoria, linha + 2, 0, 1, 6);
    corpo->addWidget(grpDadosProcesso);
    AreaProcesso = new QWidget(AreaCliente);
    AreaProcesso->setObjectName(QStringLiteral("AreaProcesso"));
    // The stretch factor of 1 gives the spare height to the descendant's area, and the header
    // keeps its natural size.
    corpo->addWidget(AreaProcesso, 1);
}

// An empty or non-numeric text gives 0 here, whereas FormShow refuses it with an exception.
int TFormBasicoProcessoVEC::ProcessoVECId() const {
    return intProcessoVECId->text().trimmed().toInt();
}

// The base clears the edits for the new record, which could take the case id with them. The id is
// saved first and restored afterwards, so the new record still belongs to the same case.
void TFormBasicoProcessoVEC::InserirClick() {
    const QString id = intProcessoVECId->text();
    TFormBasicoVEC::InserirClick();
    intProcessoVECId->setText(id);
}

// The id is read and checked before the base runs, so a form without a case fails before a query
// is opened. The base's opening of the queries can load a row into the edits, so the id is kept in
// a local and written back at the end. The text is normalised on the way: " 42 " comes back as
// "42".
void TFormBasicoProcessoVEC::FormShow() {
    bool ok = false;
    const int id = intProcessoVECId->text().trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            "intProcessoVECId vazio no formulário do processo de execução.");
    TFormBasicoVEC::FormShow();
    CarregarProcessoVEC(id);
    intProcessoVECId->setText(QString::number(id));
}

// Can be called again to refresh the header or to show another case. It does not touch
// intProcessoVECId, so ProcessoVECId keeps answering with the id in the edit.
void TFormBasicoProcessoVEC::CarregarProcessoVEC(int processoVECId) {
    const int comarca = Sessao().ComarcaId;
    try {
        // Both queries use the same two parameter names, which lets one loop serve them. Each is
        // closed before its parameters change, so that Open runs it with the new values. No label
        // is written until both have opened; a failure in the second therefore cannot leave a
        // half-updated header.
        for (TADOQuery* q : {SqlProcessoVEC, SqlRelacionados}) {
            q->Close();
            q->ParamByName("intMunicipioComarcaId") = comarca;
            q->ParamByName("intProcessoVECId") = processoVECId;
            q->Open();
        }
    } catch (const std::exception&) {
        // The header stays as it was; the form goes on without it.
        Mensagens().Mostrar(TipoMensagem::Aviso,
                            QStringLiteral("Não foi possível exibir os Dados do Processo."),
                            Botoes::Ok, {});
        return;
    }
    // Written before the test for an empty case row, so this label follows the new id even when
    // the case itself is not found. With no related case it is blanked, which removes the value of
    // the case shown before.
    lblRelacionados->setText(SqlRelacionados->IsEmpty()
                                 ? QString()
                                 : SqlRelacionados->FieldByName("strProcessoOrigem").AsString());
    // With no row for this id and district, the remaining labels keep their current text.
    if (SqlProcessoVEC->IsEmpty()) return;
    const Query& p = *SqlProcessoVEC;
    const auto t = [&p](const char* coluna) { return p.FieldByName(coluna).AsString(); };
    lblProcessoVEC->setText(t("strNumeroProcessoVEC"));
    lblComarca->setText(t("strMunicipioComarca") + QStringLiteral(" - ") + t("strUFComarca"));
    lblSentenciado->setText(t("strParte"));
    lblVulgo->setText(t("strVulgo"));
    lblPai->setText(t("strPai"));
    lblMae->setText(t("strMae"));
    // Set both ways on each load, so the notice disappears again when the next case is not
    // provisional.
    lblExecucaoProvisoria->setVisible(t("bolExecucaoProvisoria") == u"S");
    lblPreso->setText(SimNao(t("bolPreso")));
    lblForagido->setText(SimNao(t("bolForagido")));
    lblPrisaoDomiciliar->setText(SimNao(t("bolPrisaoDomiciliar")));
    lblPecunia->setText(SimNao(t("bolPenaAlternativaPecunia")));
    lblServicos->setText(SimNao(t("bolPenaAlternativaServicos")));
    lblInterdicao->setText(SimNao(t("bolPenaAlternativaInterdicaoDireito")));
    lblFimDeSemana->setText(SimNao(t("bolPenaAlternativaFimSemana")));
    lblMulta->setText(SimNao(t("bolPenaAlternativaMulta")));
    lblSuspensao->setText(SimNao(t("bolSuspensaoCondicionalProcesso")));
    lblMedidaSeguranca->setText(MedidaSegurancaCabecalho(
        t("bolMedidaSegurancaTratamentoAmbulatorial"), t("bolMedidaSegurancaInternacao")));
    lblPenaAplicada->setText(PenaAplicadaCabecalho(p.FieldByName("intPenaAno").AsInteger(),
                                                   p.FieldByName("intPenaMes").AsInteger(),
                                                   p.FieldByName("intPenaDia").AsInteger()));
    // The format is fixed, so it does not follow the system's locale: 5 March 2020 shows as
    // "05/03/2020".
    const auto data = [&p](const char* coluna) {
        return p.FieldByName(coluna).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    lblDataInicio->setText(data("dtaInicioPena"));
    lblDataTermino->setText(data("dtaTerminoPena"));
    lblRegime->setText(t("strRegimePena"));
    lblCrime->setText(t("strCrime"));
    lblStatus->setText(t("strProcessoVECStatus"));
}
