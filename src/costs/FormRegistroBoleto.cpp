#include "costs/FormRegistroBoleto.h"

#include <QFormLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "costs/RegistroBoletoRegras.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/InstrucoesTabela.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// A series end has at most 17 digits; nothing else can be typed or pasted.
constexpr int kMaximoDigitosSerie = 17;

const QString kSqlSeries = QStringLiteral(
    "select intRegistroBoletoId, intMunicipioComarcaId,"
    "       cast(intSerieInicial as varchar(20)) as IntSerieInicial,"
    "       cast(intSerieFinal as varchar(20)) as intSerieFinal,"
    "       dtaEntrega"
    "  from tblRegistroBoleto"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intRegistroBoletoId desc");

// Whether a series of the district touches the numbers of a new one.
const QString kSqlSerieSobreposta = QStringLiteral(
    "select 1 from tblRegistroBoleto"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and ((intSerieInicial <= :inicial and :inicial <= intSerieFinal)"
    "     or (intSerieInicial <= :final and :final <= intSerieFinal)"
    "     or (intSerieInicial >= :inicial and intSerieFinal <= :final))"
    " limit 1");

// Whether a slip of any district is numbered inside a series.
const QString kSqlBoletoNaSerie = QStringLiteral(
    "select 1 from tblBoleto"
    " where intNumeroBoleto between :inicial and :final"
    " limit 1");

TwwDBEdit* CampoDeSerie(QWidget* pai, const QString& nome) {
    auto* campo = new TwwDBEdit(pai, nome);
    campo->setMaxLength(kMaximoDigitosSerie);
    campo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kMaximoDigitosSerie)), campo));
    return campo;
}

}  // namespace

TFormRegistroBoleto::TFormRegistroBoleto(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Registro de Série de Boletos"));
    Salvar->setText(QStringLiteral("Salvar"));
    Imprimir->hide();
    Consultar->hide();
    ToolButton7->hide();

    auto* layout = new QFormLayout(AreaCliente);
    intRegistroBoletoId = new TwwDBEdit(AreaCliente, QStringLiteral("intRegistroBoletoId"));
    intRegistroBoletoId->hide();
    lblSerieInicial =
        Rotulo(AreaCliente, QStringLiteral("lblSerieInicial"), QStringLiteral("Série Inicial"));
    intSerieInicial = CampoDeSerie(AreaCliente, QStringLiteral("intSerieInicial"));
    lblSerieFinal =
        Rotulo(AreaCliente, QStringLiteral("lblSerieFinal"), QStringLiteral("Série Final"));
    intSerieFinal = CampoDeSerie(AreaCliente, QStringLiteral("intSerieFinal"));
    lblDataEntrega =
        Rotulo(AreaCliente, QStringLiteral("lblDataEntrega"), QStringLiteral("Data de Entrega"));
    dtaEntrega = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaEntrega"));
    layout->addRow(lblSerieInicial, intSerieInicial);
    layout->addRow(lblSerieFinal, intSerieFinal);
    layout->addRow(lblDataEntrega, dtaEntrega);

    // Leaving a number field checks its length at once.
    Eventos->Registrar(
        {{QStringLiteral("intSerieInicial"), QuandoControle::Sair,
          [this] { intSerieInicialExit(); }},
         {QStringLiteral("intSerieFinal"), QuandoControle::Sair, [this] { intSerieFinalExit(); }}});

    SqlPrincipal->setSql(kSqlSeries);
    wwDBGrid1->SetSelected({QStringLiteral("IntSerieInicial\t20\tSérie Inicial"),
                            QStringLiteral("intSerieFinal\t20\tSérie Final")});
}

void TFormRegistroBoleto::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intRegistroBoletoId;
    CampoLocalizar = QStringLiteral("intSerieInicial");
    // The window keeps its own short caption; the title line names the task.
    setWindowTitle(windowTitle().replace(Titulo->text(), QStringLiteral("Registro Boleto")));
}

// ---------------------------------------------------------------- leaving the numbers

bool TFormRegistroBoleto::TamanhoDeSerieValido(TwwDBEdit* campo) {
    const std::optional<Recusa> recusa = RecusaTamanhoSerie(campo->text(), campo->objectName());
    if (recusa) MostrarRecusa(*recusa);
    return !recusa;
}

void TFormRegistroBoleto::MostrarRecusa(const Recusa& recusa) {
    MostrarRecusaNaTela(this, recusa);
}

bool TFormRegistroBoleto::intSerieInicialExit() {
    return TamanhoDeSerieValido(intSerieInicial);
}

bool TFormRegistroBoleto::intSerieFinalExit() {
    return TamanhoDeSerieValido(intSerieFinal);
}

// ---------------------------------------------------------------- save

bool TFormRegistroBoleto::SerieSobrepostaNaComarca(qlonglong inicial, qlonglong final_) {
    Query consulta(SqlExecutar->Connection(), kSqlSerieSobreposta);
    consulta.ParamByName("intMunicipioComarcaId") = intMunicipioComarcaId->text().trimmed();
    consulta.ParamByName("inicial") = inicial;
    consulta.ParamByName("final") = final_;
    consulta.Open();
    return !consulta.IsEmpty();
}

void TFormRegistroBoleto::SalvarClick() {
    DadosSerieBoleto dados;
    dados.SerieInicial = intSerieInicial->text().trimmed();
    dados.SerieFinal = intSerieFinal->text().trimmed();
    // The length is checked when a field is left too; a click on the tool
    // bar leaves no field, so the rules judge it again before anything is
    // written.
    if (const std::optional<Recusa> recusa = RecusaSerieBoleto(dados)) {
        MostrarRecusa(*recusa);
        return;
    }

    // An empty delivery date is written as none: the binding would keep the
    // date of the record saved before.
    if (dtaEntrega->text().trimmed().isEmpty())
        for (TADOQuery* instrucao : {SqlInserir, SqlSalvar})
            if (Parametro* data = instrucao->FindParam(u"dtaEntrega")) data->Clear();

    if (!intRegistroBoletoId->text().isEmpty()) {
        if (!ConfirmarAlteracaoDoRegistro(intRegistroBoletoId->text())) return;
        TiparParametros();
        TFormBasico::SalvarClick();
    } else {
        // The overlap is tested and the series written under the table's
        // lock, so that two workstations cannot both register the same
        // numbers.
        std::optional<Recusa> recusa;
        {
            TravaNumeracao trava(SqlExecutar->Connection(), QStringLiteral("tblRegistroBoleto"));
            dados.Sobreposta = SerieSobrepostaNaComarca(dados.SerieInicial.toLongLong(),
                                                        dados.SerieFinal.toLongLong());
            recusa = RecusaSerieBoleto(dados);
            if (!recusa) {
                TFormBasico::SalvarClick();
                trava.Concluir();
            }
        }
        if (recusa) {
            MostrarRecusa(*recusa);
            return;
        }
    }
    SqlPrincipal->Locate(u"IntSerieInicial", dados.SerieInicial);
}

// ---------------------------------------------------------------- delete

void TFormRegistroBoleto::ApagarClick() {
    if (Apagar->text() == QLatin1String("&Apagar") && SqlPrincipal->Active() &&
        !SqlPrincipal->IsEmpty()) {
        // A slip of any district numbered inside the series keeps it.
        Query usados(SqlExecutar->Connection(), kSqlBoletoNaSerie);
        usados.ParamByName("inicial") = SqlPrincipal->FieldByName(u"IntSerieInicial").AsLargeInt();
        usados.ParamByName("final") = SqlPrincipal->FieldByName(u"intSerieFinal").AsLargeInt();
        usados.Open();
        if (const std::optional<Recusa> recusa = RecusaExclusaoSerie(!usados.IsEmpty())) {
            MostrarRecusa(*recusa);
            return;
        }
    }
    TFormBasicoAdministracao::ApagarClick();
}
