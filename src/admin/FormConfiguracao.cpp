#include "admin/FormConfiguracao.h"

#include <QDate>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

namespace {

const QString kMotivoInstalacao = QStringLiteral("Instalação do Sistema");

// clang-format off
const QString kSqlConfiguracoes = QStringLiteral(
    "select * from tblconfig where intMunicipioId = :intMunicipioComarcaId order by intConfigId");

const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m join tblUF u on u.intUFId = m.intUFId"
    " order by m.strMunicipio, m.intMunicipioId");

const QString kSqlPeriodoInstalacao = QStringLiteral(
    "select dtaTermino from tblperiodoexcepcional"
    " where strMotivo = :strMotivo and intMunicipioComarcaId = :intMunicipioId"
    " order by intPeriodoExcepcionalId limit 1");

const QString kSqlReconfigurarComarca = QStringLiteral(
    "select sp_ReconfigurarComarca(:intConfigId, :intMunicipioAntigoId, :intMunicipioNovoId)");

const QString kSqlAlterarPeriodoInstalacao = QStringLiteral(
    "update tblperiodoexcepcional"
    "   set dtaTermino = cast(:dtaTermino as date) + cast(dtaTermino as time)"
    " where strMotivo = :strMotivo and intMunicipioComarcaId = :intMunicipioId");
// clang-format on

}  // namespace

TFormConfiguracao::TFormConfiguracao(QWidget* dono) : TFormBasicoAdministracao(dono) {
    setObjectName(QStringLiteral("FormConfiguracao"));
    Titulo->setText(QStringLiteral("Configuração"));
    // The configuration row carries its district as intMunicipioId; the
    // session's district reaches the list only as its parameter.
    intMunicipioComarcaId->Tag = 1;

    auto* campos = new QFormLayout(AreaCliente);
    intConfigId = new TwwDBEdit(AreaCliente, QStringLiteral("intConfigId"));
    intConfigId->hide();
    strForum = new TwwDBEdit(AreaCliente, QStringLiteral("strForum"));
    strPathAtualizacao = new TwwDBEdit(AreaCliente, QStringLiteral("strPathAtualizacao"));
    btnPathAtualizacao = new QToolButton(AreaCliente);
    btnPathAtualizacao->setObjectName(QStringLiteral("btnPathAtualizacao"));
    btnPathAtualizacao->setText(QStringLiteral("..."));
    auto* linhaPath = new QHBoxLayout;
    linhaPath->addWidget(strPathAtualizacao, 1);
    linhaPath->addWidget(btnPathAtualizacao);
    strEndereco = new TwwDBEdit(AreaCliente, QStringLiteral("strEndereco"));
    LimitarPelasColunas(this, QStringLiteral("tblConfig"),
                        {"strForum", "strPathAtualizacao", "strEndereco"});
    intMunicipioId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intMunicipioId"));
    intMunicipioId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioId->Selected = {QStringLiteral("strMunicipio\t40\tMunicípio"),
                                QStringLiteral("strSigla\t2\tUF")};
    bolUsaCentralMandados = new TCheckBox(AreaCliente, QStringLiteral("bolUsaCentralMandados"),
                                          QStringLiteral("Usa central de mandados ?"));
    dtaTermino = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaTermino"));
    dtaTermino->Tag = 1;
    pnlAguarde = new QLabel(
        QStringLiteral("Aguarde enquanto o banco de dados esta sendo configurado..."), AreaCliente);
    pnlAguarde->setObjectName(QStringLiteral("pnlAguarde"));
    pnlAguarde->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlAguarde->setAlignment(Qt::AlignCenter);
    pnlAguarde->hide();

    campos->addRow(QStringLiteral("Fórum:"), strForum);
    campos->addRow(QStringLiteral("Path de Atualização:"), linhaPath);
    campos->addRow(QStringLiteral("Endereço:"), strEndereco);
    campos->addRow(QStringLiteral("Município:"), intMunicipioId);
    campos->addRow(bolUsaCentralMandados);
    campos->addRow(QStringLiteral("Data de Instalação do Sistema:"), dtaTermino);
    campos->addRow(pnlAguarde);
    campos->addRow(intConfigId);

    SqlPrincipal->setSql(kSqlConfiguracoes);
    SqlMunicipio = new TADOQuery(this, QStringLiteral("SqlMunicipio"), SqlPrincipal->Connection(),
                                 kSqlMunicipios);
    wwDBGrid1->SetSelected({QStringLiteral("strForum\t40\tFórum"),
                            QStringLiteral("strEndereco\t40\tEndereço"),
                            QStringLiteral("strPathAtualizacao\t40\tPath Atualização")});
    connect(btnPathAtualizacao, &QToolButton::clicked, this, [this] { btnPathAtualizacaoClick(); });
}

void TFormConfiguracao::FormCreate() {
    CampoChave = intConfigId;
    CampoLocalizar = QStringLiteral("strForum");
    TFormBasicoAdministracao::FormCreate();
}

void TFormConfiguracao::FormShow() {
    TFormBasicoAdministracao::FormShow();
    intMunicipioId->DefinirConsulta(*SqlMunicipio);
    LerPeriodoInstalacao();
}

// The end of the installation period of the row's municipality, in the
// picker and remembered as shown.
void TFormConfiguracao::LerPeriodoInstalacao() {
    Query periodo(SqlPrincipal->Connection(), kSqlPeriodoInstalacao);
    periodo.ParamByName("strMotivo") = kMotivoInstalacao;
    const QString municipio = intMunicipioId->LookupValue();
    if (municipio.isEmpty())
        periodo.ParamByName("intMunicipioId").Clear();
    else
        periodo.ParamByName("intMunicipioId") = municipio.toInt();
    periodo.Open();
    dtaTermino->SetDate(periodo.FieldByName("dtaTermino").AsDateTime());
    DataInstalacaoLembrada = dtaTermino->text();
}

void TFormConfiguracao::SqlPrincipalAfterScroll() {
    TFormBasicoAdministracao::SqlPrincipalAfterScroll();
    MunicipioLembrado = SqlPrincipal->FieldByName("intMunicipioId").AsString();
}

void TFormConfiguracao::MostrarAguarde(bool mostrar) {
    pnlAguarde->setVisible(mostrar);
    if (mostrar) pnlAguarde->repaint();
}

void TFormConfiguracao::ReabrirLista(const QString& chave) {
    AbrirConsultas(true);
    intMunicipioId->DefinirConsulta(*SqlMunicipio);
    if (!chave.isEmpty()) SqlPrincipal->Locate(u"intConfigId", chave.toInt());
}

// The row, the move of the district and the installation period are one
// transaction: when any of them fails nothing of the save stays. The move
// touches only the rows of the session's district (see sp_ReconfigurarComarca);
// afterwards the session works in the district under its new id.
// Salvar is judged by its base: the record form's save checks the fields and
// confirms; this one adds what a moved municipality and a new installation
// date need once the row is saved.
void TFormConfiguracao::SalvarClick() {
    // The base's save reopens the list, which no longer holds a row moved to
    // another municipality: what the move needs is read first.
    const QString chave = intConfigId->text();
    const bool existente = !chave.isEmpty();
    const QString municipioAntigo = MunicipioLembrado;
    const QString municipioNovo = intMunicipioId->LookupValue();
    const bool municipioMudou = existente && !municipioAntigo.isEmpty() &&
                                !municipioNovo.isEmpty() && municipioNovo != municipioAntigo;
    const QDateTime dataInstalacao = dtaTermino->Date();
    const bool dataMudou = dataInstalacao.isValid() && dtaTermino->text() != DataInstalacaoLembrada;

    TSessao& sessao = Sessao();
    Conexao& conexao = SqlPrincipal->Connection();
    Transacao transacao(conexao);

    OperacaoOk = false;
    TFormBasicoAdministracao::SalvarClick();
    // Refused, not confirmed, or failed (and already reported): the guard
    // undoes whatever the save had begun.
    if (!OperacaoOk) return;
    try {
        if (municipioMudou) {
            MostrarAguarde(true);
            Query mover(conexao, kSqlReconfigurarComarca);
            mover.ParamByName("intConfigId") = chave.toInt();
            mover.ParamByName("intMunicipioAntigoId") = municipioAntigo.toInt();
            mover.ParamByName("intMunicipioNovoId") = municipioNovo.toInt();
            mover.Open();
            MostrarAguarde(false);
        }
        // The period is the district's own: a row saved for a municipality
        // outside the session's district leaves that district's period alone.
        const int comarca = municipioMudou ? municipioNovo.toInt() : sessao.ComarcaId;
        if (dataMudou && municipioNovo == QString::number(comarca)) {
            Query periodo(conexao, kSqlAlterarPeriodoInstalacao);
            periodo.ParamByName("dtaTermino") = dataInstalacao.date();
            periodo.ParamByName("strMotivo") = kMotivoInstalacao;
            periodo.ParamByName("intMunicipioId") = comarca;
            periodo.ExecSQL();
        }
        transacao.Confirmar();
    } catch (const ErroBanco& erro) {
        transacao.Desfazer();
        MostrarAguarde(false);
        MensagemErro(erro.mensagem());
        ReabrirLista(chave);
        return;
    }

    if (municipioMudou) {
        sessao.ComarcaId = municipioNovo.toInt();
        intMunicipioComarcaId->setText(municipioNovo);
    }
    DataInstalacaoLembrada = dtaTermino->text();
    ReabrirLista(chave);
}

void TFormConfiguracao::ApagarClick() {
    // While a new row is being entered the button cancels it, as everywhere.
    if (Apagar->text() != QLatin1String("&Apagar")) {
        TFormBasicoAdministracao::ApagarClick();
        return;
    }
    MessageDlg(
        QStringLiteral(
            "*** ATENÇÃO: Você tentou apagar um registro fundamental ao funcionamento do Lumora "
            "PG, "
            "\r\nesta operação NÃO será executada. Por favor, tenha cuidado ao utilizar a função "
            "\r\nApagar em qualquer rotina do módulo administração, para não causar instabilidade "
            "ao "
            "Sistema.\r\n\r\nLOG DE SEGURANÇA DO "
            "SISTEMA\r\n===========================\r\nData/hora "
            "Ocorrência: ") +
            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\n") +
            QStringLiteral("Tipo de Ocorrência: Deleçao de registro básico do Sistema ( Registro "
                           "de Configuração )") +
            QStringLiteral("\r\n") + QStringLiteral("Usuário: ") + Sessao().Login +
            QStringLiteral("\r\n\r\n") +
            QStringLiteral("Reportar tentativa de violação da base de dados?"),
        TipoMensagem::Erro, Botoes::SimNao);
}

void TFormConfiguracao::btnPathAtualizacaoClick() {
    const QString arquivo = QFileDialog::getOpenFileName(
        this, QStringLiteral("Escolher o manifesto de atualização"), strPathAtualizacao->text(),
        QStringLiteral("Manifesto de atualização (manifesto.sha256);;Todos os arquivos (*)"));
    if (!arquivo.isEmpty()) strPathAtualizacao->setText(arquivo);
}
