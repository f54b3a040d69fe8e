#include "records/FormAditarParteProcesso.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/NumeracaoChaves.h"
#include "platform/Mensagens.h"
#include "records/FormCadastrarParte.h"
#include "records/FormVincularParteProcesso.h"
#include "framework/Sessao.h"

namespace {

// Natural persons with at least one document.
const QString kSqlPesquisaFisica = QStringLiteral(
    "select p.intParteId as Codigo, p.strParte as Nome,\n"
    "       max(td.strTipoDocumento || '-' || d.strDocumento) as Documento,\n"
    "       f.strMae as Mae, f.strPai as Pai, fnData103(f.dtaNascimento) as Nascimento, 'Parte Fisica' as Tipo\n"
    "  from tblParte p\n"
    "  join tblParteDocumento d on d.intParteId = p.intParteId\n"
    "  join tblTipoDocumento td on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "  left join tblParteFisica f on f.intParteId = p.intParteId\n"
    " where p.intTipoParteId = 1 and p.strParte like :Nome\n"
    " group by p.intParteId, p.strParte, f.strMae, f.strPai, f.dtaNascimento\n"
    " order by Nome");

// Legal persons and bodies with at least one document.
const QString kSqlPesquisaJuridica = QStringLiteral(
    "select p.intParteId as Codigo, p.strParte as RazaoSocial, j.strNomeFantasia as NomeFantasia,\n"
    "       min(td.strTipoDocumento || '-' || d.strDocumento) as Documento, 'Parte Juridica' as Tipo\n"
    "  from tblParte p\n"
    "  join tblParteDocumento d on d.intParteId = p.intParteId\n"
    "  join tblTipoDocumento td on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "  left join tblParteJuridica j on j.intParteId = p.intParteId\n"
    " where p.intTipoParteId > 1 and p.strParte like :Nome\n"
    " group by p.intParteId, p.strParte, j.strNomeFantasia\n"
    " order by p.strParte");

}  // namespace

TFormAditarParteProcesso::TFormAditarParteProcesso(QWidget* dono) : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Aditar Parte ao Processo"));
    Titulo->setText(QStringLiteral("Aditar Parte ao Processo"));
    for (QToolButton* oculto : {Inserir, Imprimir, Localizar, Apagar}) oculto->hide();
    btnPartes = NovoBotao(ToolBar2, QStringLiteral("btnPartes"), QStringLiteral("&Partes"));
    Conexao& conexao = Sessao().Conexao;

    auto* layout = new QVBoxLayout(AreaCliente);
    PageControl1 = new QTabWidget(AreaCliente);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsAditar = new QWidget;
    tsAditar->setObjectName(QStringLiteral("tsAditar"));
    tsPartesProcesso = new QWidget;
    tsPartesProcesso->setObjectName(QStringLiteral("tsPartesProcesso"));
    PageControl1->addTab(tsAditar, QStringLiteral("Aditar"));
    PageControl1->addTab(tsPartesProcesso, QStringLiteral("Partes Processso"));
    layout->addWidget(PageControl1);

    auto* aditar = new QGridLayout(tsAditar);
    rbParteFisica = new QRadioButton(QStringLiteral("Parte Física"), tsAditar);
    rbParteFisica->setObjectName(QStringLiteral("rbParteFisica"));
    rbParteFisica->setChecked(true);
    rbParteJuridica = new QRadioButton(QStringLiteral("Parte Jurídica"), tsAditar);
    rbParteJuridica->setObjectName(QStringLiteral("rbParteJuridica"));
    edtNome = new TEdit(tsAditar, QStringLiteral("edtNome"));
    edtNome->Tag = 1;
    grdPesquisa = new TwwDBGrid(tsAditar, QStringLiteral("grdPesquisa"));
    intTipoParticipacaoId = new TwwDBLookupCombo(tsAditar, QStringLiteral("intTipoParticipacaoId"));
    intTipoParticipacaoId->LookupField = QStringLiteral("intTipoParticipacaoId");
    intTipoParticipacaoId->Selected = {QStringLiteral("strTipoParticipacao\t30\tParticipação")};
    intQualificacaoId = new TwwDBLookupCombo(tsAditar, QStringLiteral("intQualificacaoId"));
    intQualificacaoId->LookupField = QStringLiteral("intQualificacaoId");
    intQualificacaoId->Selected = {QStringLiteral("strQualificacao\t30\tQualificação")};
    bolPreso = new TCheckBox(tsAditar, QStringLiteral("bolPreso"), QStringLiteral("Réu Preso"));
    bolSegredoJustica = new TCheckBox(tsAditar, QStringLiteral("bolSegredoJustica"), QStringLiteral("Segredo de Justiça"));
    strJustificativaAditamento = new TMemo(tsAditar, QStringLiteral("strJustificativaAditamento"));
    for (ControleDados* c : std::initializer_list<ControleDados*>{intTipoParticipacaoId, intQualificacaoId, bolPreso,
                                                                  bolSegredoJustica, strJustificativaAditamento})
        c->Tag = 1;
    aditar->addWidget(rbParteFisica, 0, 0);
    aditar->addWidget(rbParteJuridica, 0, 1);
    aditar->addWidget(new QLabel(QStringLiteral("Parte a Aditar:"), tsAditar), 1, 0);
    aditar->addWidget(edtNome, 1, 1);
    aditar->addWidget(grdPesquisa, 2, 0, 1, 2);
    aditar->addWidget(new QLabel(QStringLiteral("Participação:"), tsAditar), 3, 0);
    aditar->addWidget(intTipoParticipacaoId, 3, 1);
    aditar->addWidget(new QLabel(QStringLiteral("Qualificação:"), tsAditar), 4, 0);
    aditar->addWidget(intQualificacaoId, 4, 1);
    aditar->addWidget(bolPreso, 5, 0);
    aditar->addWidget(bolSegredoJustica, 5, 1);
    aditar->addWidget(new QLabel(QStringLiteral("Justificativa:"), tsAditar), 6, 0);
    aditar->addWidget(strJustificativaAditamento, 7, 0, 1, 2);

    auto* partes = new QVBoxLayout(tsPartesProcesso);
    grdPartes = new TwwDBGrid(tsPartesProcesso, QStringLiteral("grdPartes"));
    grdPartes->SetSelected({QStringLiteral("Codigo\t8\tCódigo"), QStringLiteral("Nome\t35\tNome"),
                            QStringLiteral("Participacao\t15\tParticipação"), QStringLiteral("Tipo\t12\tTipo"),
                            QStringLiteral("Documento\t25\tDocumento"),
                            QStringLiteral("NomeFantasia_Alcunha\t25\tNome Fantasia / Alcunha"),
                            QStringLiteral("Mae\t25\tMãe"), QStringLiteral("Pai\t25\tPai"),
                            QStringLiteral("Nascimento\t12\tNascimento")});
    grdPartes->SetDataSource(DsSqlPrincipal);
    partes->addWidget(grdPartes);

    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(TFormVincularParteProcesso::TextoSqlPartesVinculadas() + QStringLiteral(" order by p.strParte"));
    SqlPesquisa = new TADOQuery(this, QStringLiteral("SqlPesquisa"), conexao);
    dsPesquisa = new TDataSource(this, QStringLiteral("dsPesquisa"), SqlPesquisa);
    grdPesquisa->SetDataSource(dsPesquisa);
    SqlParticipacao = new TADOQuery(
        this, QStringLiteral("SqlParticipacao"), conexao,
        QStringLiteral("select t.intTipoParticipacaoId, t.strTipoParticipacao, t.bolAtivoPassivo\n"
                       "  from tblTipoParticipacao t\n"
                       "  join tblClasseCNJTipoParticipacao c on c.intTipoParticipacaoId = t.intTipoParticipacaoId\n"
                       "  join tblProcesso p on p.intClasseCNJId = c.intClasseCNJId\n"
                       " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
                       " order by t.strTipoParticipacao"));
    SqlQualificacao = new TADOQuery(this, QStringLiteral("SqlQualificacao"), conexao,
                                    QStringLiteral("select intQualificacaoId, strQualificacao from tblQualificacao"
                                                   " order by strQualificacao"));
    for (TADOQuery* q : {SqlPesquisa, SqlParticipacao, SqlQualificacao}) q->Tag = 1;

    connect(edtNome, &QLineEdit::returnPressed, this, [this] { Pesquisar(); });
    connect(bolPreso, &QCheckBox::clicked, this, [this] { bolPresoClick(); });
    connect(btnPartes, &QToolButton::clicked, this, [this] { btnPartesClick(); });
}

void TFormAditarParteProcesso::FormShow() {
    TFormBasicoProcesso::FormShow();
    LerParticipacoes();
    StatusInvalido = lblProcessoStatus->text().toUpper() != QLatin1String("TRAMITANDO");
    if (StatusInvalido) {
        MensagemAviso(QStringLiteral("Status do processo inválido para esta operação."));
        Close();
        return;
    }
    LerPartes();
    SqlQualificacao->Close();
    SqlQualificacao->Open();
    intQualificacaoId->DefinirConsulta(*SqlQualificacao);
    intQualificacaoId->SetLookupValue(QStringLiteral("0"));
}

void TFormAditarParteProcesso::LerParticipacoes() {
    ReabrirDoProcesso(*SqlParticipacao);
    intTipoParticipacaoId->DefinirConsulta(*SqlParticipacao);
}

void TFormAditarParteProcesso::LerPartes() {
    ReabrirDoProcesso(*SqlPrincipal);
}

void TFormAditarParteProcesso::AlternarClick() {
    TFormBasicoProcesso::AlternarClick();
    LerParticipacoes();
    BolEscolherProcesso->setChecked(true);
}

void TFormAditarParteProcesso::Limpar() {
    edtNome->clear();
    intTipoParticipacaoId->SetLookupValue({});
    intQualificacaoId->SetLookupValue(QStringLiteral("0"));
    strJustificativaAditamento->clear();
    bolPreso->setChecked(false);
    bolSegredoJustica->setChecked(false);
    SqlPesquisa->Close();
}

void TFormAditarParteProcesso::InserirClick() {
    const QString processo = intProcessoId->text();
    PageControl1->setCurrentWidget(tsAditar);
    Limpar();
    intProcessoId->setText(processo);
    rbParteFisica->setFocus();
}

void TFormAditarParteProcesso::Pesquisar() {
    const QString nome = edtNome->text().trimmed();
    if (nome.isEmpty()) return;
    SqlPesquisa->Close();
    SqlPesquisa->setSql(rbParteJuridica->isChecked() ? kSqlPesquisaJuridica : kSqlPesquisaFisica);
    SqlPesquisa->ParamByName("Nome") = QString(u'%' + nome + u'%');
    SqlPesquisa->Open();
    if (SqlPesquisa->IsEmpty()) {
        MensagemAviso(QStringLiteral("Nenhum registro Encontrado!"));
        edtNome->setFocus();
    }
}

void TFormAditarParteProcesso::bolPresoClick() {
    if (bolPreso->isChecked() &&
        intTipoParticipacaoId->ValorDaColuna(QStringLiteral("bolAtivoPassivo")) != QLatin1String("P"))
        bolPreso->setChecked(false);
}

void TFormAditarParteProcesso::SalvarClick() {
    if (!SqlPesquisa->Active() || SqlPesquisa->IsEmpty()) {
        MensagemAviso(QStringLiteral("Nenhuma parte selecionada!"));
        return;
    }
    if (intTipoParticipacaoId->ValorDaColuna(QStringLiteral("intTipoParticipacaoId")).isEmpty()) {
        MensagemAviso(QStringLiteral("Tipo de Participação inválido!"));
        return;
    }
    if (intQualificacaoId->LookupValue().isEmpty()) {
        MensagemAviso(QStringLiteral("Qualificação inválida!"));
        return;
    }
    const QString justificativa = strJustificativaAditamento->Text();
    if (justificativa.trimmed().isEmpty()) {
        MensagemAviso(QStringLiteral("É Necessário Preencher a Justificativa."));
        return;
    }
    TSessao& sessao = Sessao();
    const int processoId = intProcessoId->text().toInt();
    const int parteId = SqlPesquisa->FieldByName("Codigo").AsInteger();

    // The party's links to the case: an active one refuses, an excluded one
    // is re-activated.
    int vinculoExcluido = 0;
    {
        Query vinculos(sessao.Conexao,
                       QStringLiteral("select intProcessoParteId, bolParteExcluida from tblProcessoParte\n"
                                      " where intProcessoId = :intProcessoId and intParteId = :intParteId\n"
                                      "   and intMunicipioComarcaId = :intMunicipioComarcaId\n"
                                      " order by intProcessoParteId desc"));
        vinculos.ParamByName("intProcessoId") = processoId;
        vinculos.ParamByName("intParteId") = parteId;
        vinculos.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vinculos.Open();
        for (vinculos.First(); !vinculos.Eof(); vinculos.Next()) {
            if (vinculos.FieldByName("bolParteExcluida").AsString() == QLatin1String("N")) {
                MensagemAviso(QStringLiteral("Esta parte ja esta vinculada ao processo!"));
                return;
            }
            if (vinculoExcluido == 0) vinculoExcluido = vinculos.FieldByName("intProcessoParteId").AsInteger();
        }
    }
    const QString nome = SqlPesquisa->FieldByName(rbParteJuridica->isChecked() ? "RazaoSocial" : "Nome").AsString();
    if (!Confirmar(QStringLiteral("Tem Certeza que você quer ADITAR a Parte ") + nome.trimmed() +
                   QStringLiteral(" com a seguinte justificativa: ") + justificativa.trimmed() + u'?'))
        return;

    const QString autora =
        intTipoParticipacaoId->ValorDaColuna(QStringLiteral("bolAtivoPassivo")) == QLatin1String("A") ? QStringLiteral("S")
                                                                                                     : QStringLiteral("N");
    try {
        TravaNumeracao trava(sessao.Conexao, QStringLiteral("tblProcessoParte"));
        Query gravar(sessao.Conexao);
        if (vinculoExcluido > 0) {
            gravar.setSql(QStringLiteral(
                "update tblProcessoParte set intTipoParticipacaoId = :intTipoParticipacaoId,\n"
                "       intQualificacaoId = :intQualificacaoId, bolSegredoJustica = :bolSegredoJustica,\n"
                "       bolParteAutora = :bolParteAutora, bolParteExcluida = 'N', bolPreso = :bolPreso,\n"
                "       strJustificativaAditamento = :strJustificativaAditamento\n"
                " where intProcessoParteId = :intProcessoParteId and intMunicipioComarcaId = :intMunicipioComarcaId"));
            gravar.ParamByName("intProcessoParteId") = vinculoExcluido;
        } else {
            gravar.setSql(QStringLiteral(
                "insert into tblProcessoParte (intProcessoParteId, intProcessoId, intParteId, intTipoParticipacaoId,\n"
                "       intQualificacaoId, bolSegredoJustica, bolParteAutora, bolParteExcluida, intMunicipioComarcaId,\n"
                "       bolPreso, strJustificativaExclusao, strJustificativaAditamento, bolSobrestamento)\n"
                "select coalesce(max(intProcessoParteId), 0) + 1, :intProcessoId, :intParteId, :intTipoParticipacaoId,\n"
                "       :intQualificacaoId, :bolSegredoJustica, :bolParteAutora, 'N', :intMunicipioComarcaId,\n"
                "       :bolPreso, null, :strJustificativaAditamento, 'N'\n"
                "  from tblProcessoParte"));
            gravar.ParamByName("intProcessoId") = processoId;
            gravar.ParamByName("intParteId") = parteId;
        }
        gravar.ParamByName("intTipoParticipacaoId") = intTipoParticipacaoId->LookupValue().toInt();
        gravar.ParamByName("intQualificacaoId") = intQualificacaoId->LookupValue().toInt();
        gravar.ParamByName("bolSegredoJustica") = bolSegredoJustica->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        gravar.ParamByName("bolParteAutora") = autora;
        gravar.ParamByName("bolPreso") = bolPreso->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        gravar.ParamByName("strJustificativaAditamento") = justificativa;
        gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        gravar.ExecSQL();
        trava.Concluir();
    } catch (const ErroBanco&) {
        if (sessao.Conexao.TransacoesAbertas() > 0) sessao.Conexao.Executar(QStringLiteral("rollback"));
        MensagemAviso(QStringLiteral("Não foi possível inserir a testemunha como parte!"));
        return;
    }
    Limpar();
    LerPartes();
    MensagemAviso(QStringLiteral("Parte Aditada!"));
    rbParteFisica->setFocus();
}

void TFormAditarParteProcesso::btnPartesClick() {
    auto cadastro = TFormModelo::Criar<TFormCadastrarParte>(this);
    cadastro->PermiteAlterarCadastro = false;
    cadastro->CadastrarNovaParte();
    edtNome->setText(cadastro->strParte->text());
    if (!edtNome->text().trimmed().isEmpty()) Pesquisar();
}
