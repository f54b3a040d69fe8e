// The classification of the initial petition: the competence, the class in
// that competence's tree, and the precatory-letter and inquiry data that
// some classes ask for.

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "admin/ArvoreAssuntos.h"
#include "admin/PesquisaAssunto.h"
#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/ArvoreClasses.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/PesquisaClasse.h"
#include "platform/Mensagens.h"

namespace {

// The classes whose cases come with the data of a police inquiry or of a
// precatory letter (ids of the national class table).
constexpr std::array kClassesInquerito{115, 279, 280, 1461};
constexpr std::array kClassesCartaPrecatoria{258, 261, 335, 355, 1451, 1455, 1474, 1478};

// The competence whose cases are kept in secrecy (childhood and youth).
constexpr int kCompetenciaSegredo = 6;

template <std::size_t N>
bool Contem(const std::array<int, N>& classes, int classe) {
    return std::find(classes.begin(), classes.end(), classe) != classes.end();
}

}  // namespace

// ---------------------------------------------------------------- building

void TFormCadastrarPeticaoInicial::MontarClassificacao() {
    QWidget* aba = TabClassificacao;
    auto* coluna = new QVBoxLayout(aba);

    auto* linha = new QHBoxLayout;
    coluna->addLayout(linha);
    intCompetenciaId = new TwwDBEdit(aba, QStringLiteral("intCompetenciaId"));
    intCompetenciaId->setFixedWidth(60);
    strCompetencia = new TwwDBLookupCombo(aba, QStringLiteral("strCompetencia"));
    strCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    strCompetencia->Selected = {QStringLiteral("strCompetencia\t80\tCompetência")};
    strCompetencia->setMinimumWidth(300);
    strCompetencia->view()->setMinimumWidth(550);
    linha->addWidget(new QLabel(QStringLiteral("Código:"), aba));
    linha->addWidget(intCompetenciaId);
    linha->addWidget(new QLabel(QStringLiteral("Descrição:"), aba));
    linha->addWidget(strCompetencia, 1);

    PesquisaClasse = new TCaixaPesquisaClasse(aba, [this] { return Arvore.get(); });
    PesquisaClasse->Expor(gbPesquisaClasse, strValor, btnPesquisar, rbCodigo, rbTexto, cklPesquisa,
                          btn1, btn2);
    cklPesquisa->setSortingEnabled(true);
    lblResultado = PesquisaClasse->AcrescentarResultado();
    coluna->addWidget(gbPesquisaClasse);

    auto* corpo = new QHBoxLayout;
    coluna->addLayout(corpo, 1);
    auto* arvore = new QVBoxLayout;
    tv1 = new QTreeWidget(aba);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    lblTotal = new QLabel(aba);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    arvore->addWidget(tv1, 1);
    arvore->addWidget(lblTotal);
    corpo->addLayout(arvore, 3);

    auto* detalhes = new QVBoxLayout;
    memClasseCNJ = new TDBMemo(aba, QStringLiteral("memClasseCNJ"));
    memClasseCNJ->setReadOnly(true);
    memClasseCNJ->setMaximumHeight(60);
    strGlossario = new TDBMemo(aba, QStringLiteral("strGlossario"));
    strGlossario->setReadOnly(true);
    strArtigo = new TEdit(aba, QStringLiteral("strArtigo"));
    strDispositivoLegal = new TEdit(aba, QStringLiteral("strDispositivoLegal"));
    strSigla = new TEdit(aba, QStringLiteral("strSigla"));
    for (TEdit* detalhe : {strArtigo, strDispositivoLegal, strSigla}) detalhe->setReadOnly(true);
    detalhes->addWidget(new QLabel(QStringLiteral("Classe CNJ:"), aba));
    detalhes->addWidget(memClasseCNJ);
    detalhes->addWidget(new QLabel(QStringLiteral("Glossário:"), aba));
    detalhes->addWidget(strGlossario, 1);
    detalhes->addWidget(new QLabel(QStringLiteral("Artigo"), aba));
    detalhes->addWidget(strArtigo);
    detalhes->addWidget(new QLabel(QStringLiteral("Dispositivo legal"), aba));
    detalhes->addWidget(strDispositivoLegal);
    detalhes->addWidget(new QLabel(QStringLiteral("Sigla"), aba));
    detalhes->addWidget(strSigla);
    detalhes->addWidget(new QLabel(QStringLiteral("Pesquisa Rápida:"), aba));
    PesquisaRapida = new TEdit(aba, QStringLiteral("PesquisaRapida"));
    detalhes->addWidget(PesquisaRapida);
    corpo->addLayout(detalhes, 2);
    MontarAssunto(aba);
    corpo->addWidget(gbAssunto, 3);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    SBClassificacao = new QPushButton(QStringLiteral("Avançar (F9)"), aba);
    SBClassificacao->setObjectName(QStringLiteral("SBClassificacao"));
    rodape->addWidget(SBClassificacao);
    coluna->addLayout(rodape);
}

void TFormCadastrarPeticaoInicial::MontarAssunto(QWidget* aba) {
    gbAssunto = new QGroupBox(QStringLiteral("Assunto CNJ"), aba);
    gbAssunto->setObjectName(QStringLiteral("gbAssunto"));
    auto* coluna = new QVBoxLayout(gbAssunto);
    ArvoreAssuntos = new TArvoreAssuntos(this);
    PesquisaAssunto = new TCaixaPesquisaAssunto(gbAssunto, ArvoreAssuntos);
    coluna->addWidget(PesquisaAssunto);
    tvAssuntos = new QTreeWidget(gbAssunto);
    tvAssuntos->setObjectName(QStringLiteral("tvAssuntos"));
    tvAssuntos->setHeaderHidden(true);
    coluna->addWidget(tvAssuntos, 1);
    memAssunto = new TDBMemo(gbAssunto, QStringLiteral("memAssunto"));
    memAssunto->setReadOnly(true);
    memAssunto->setMaximumHeight(60);
    coluna->addWidget(memAssunto);
}

void TFormCadastrarPeticaoInicial::LigarArvoreAssuntos() {
    ArvoreAssuntos->LigarArvore(tvAssuntos);
    ArvoreAssuntos->MemoAssunto = memAssunto;
    gbAssunto->setVisible(PedeAssunto());
    TdmXML* cache = dmXML();
    if (!cache || !PedeAssunto()) return;
    cdsAssuntos.FileName = cache->CaminhoArquivo(cache->cdsXMLAssuntoCNJ);
    cdsAssuntos.BeforeOpen = [cache](DataSetMemoria& dados) {
        return cache->VerificarIntegridade(dados);
    };
    ArvoreAssuntos->LigarDataSet(&cdsAssuntos);
    try {
        ArvoreAssuntos->MontarArvore();
    } catch (const ErroArvoreAssuntos& erro) {
        ::MensagemErro(erro.mensagem());
    }
}

void TFormCadastrarPeticaoInicial::LimparAssunto() {
    tvAssuntos->clearSelection();
    tvAssuntos->setCurrentItem(nullptr);
    tvAssuntos->collapseAll();
    memAssunto->clear();
    PesquisaAssunto->strValorAssunto->clear();
}

bool TFormCadastrarPeticaoInicial::PedeAssunto() const {
    return true;
}

int TFormCadastrarPeticaoInicial::AssuntoEscolhido() const {
    const QTreeWidgetItem* no = tvAssuntos->currentItem();
    if (!no || !no->isSelected() || no->childCount() > 0) return 0;
    return TArvoreAssuntos::AssuntoDoNo(no);
}

void TFormCadastrarPeticaoInicial::MontarCartaPrecatoria() {
    QWidget* aba = TabCartaPrecatoria;
    auto* coluna = new QVBoxLayout(aba);
    const auto campo = [&](const QString& rotulo, QWidget* controle) {
        auto* linha = new QHBoxLayout;
        auto* texto = new QLabel(rotulo, aba);
        texto->setMinimumWidth(150);
        linha->addWidget(texto);
        linha->addWidget(controle);
        linha->addStretch(1);
        coluna->addLayout(linha);
        return linha;
    };
    strNumeroCartaPrecatoria = new TwwDBEdit(aba, QStringLiteral("strNumeroCartaPrecatoria"));
    strNumeroCartaPrecatoria->setMinimumWidth(200);
    LimitarPelaColuna(strNumeroCartaPrecatoria, QStringLiteral("tblCartaPrecatoria"),
                      QStringLiteral("strNumero"));
    campo(QStringLiteral("Número:"), strNumeroCartaPrecatoria);
    dtaExpedicao = new TwwDBDateTimePicker(aba, QStringLiteral("dtaExpedicao"));
    campo(QStringLiteral("Data de Expedição:"), dtaExpedicao);
    // Days; the field has no bounds of its own, the advance refuses a
    // negative deadline.
    strPrazoCumprimento = new TSpinEdit(aba, QStringLiteral("strPrazoCumprimento"));
    strPrazoCumprimento->setRange(-99999, 99999);
    campo(QStringLiteral("Prazo para Cumprimento:"), strPrazoCumprimento);
    strDeprecante = new TwwDBEdit(aba, QStringLiteral("strDeprecante"));
    strDeprecante->setMinimumWidth(300);
    LimitarPelaColuna(strDeprecante, QStringLiteral("tblCartaPrecatoria"),
                      QStringLiteral("strDeprecante"));
    campo(QStringLiteral("Juiz da Comarca:"), strDeprecante);
    intMunicipioCartaPrecatoriaId =
        new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioCartaPrecatoriaId"));
    intMunicipioCartaPrecatoriaId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioCartaPrecatoriaId->setMinimumWidth(250);
    QHBoxLayout* linha = campo(QStringLiteral("Comarca de Origem:"), intMunicipioCartaPrecatoriaId);
    SpeedButton1 = new QPushButton(QStringLiteral("Atualizar"), aba);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    linha->insertWidget(2, SpeedButton1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    SBCartaPrecatoria = new QPushButton(QStringLiteral("Avançar (F9)"), aba);
    SBCartaPrecatoria->setObjectName(QStringLiteral("SBCartaPrecatoria"));
    rodape->addWidget(SBCartaPrecatoria);
    coluna->addLayout(rodape);
    coluna->addStretch(1);
}

void TFormCadastrarPeticaoInicial::MontarInquerito() {
    QWidget* aba = TabInquerito;
    auto* coluna = new QVBoxLayout(aba);
    const auto campo = [&](const QString& rotulo, QWidget* controle) {
        auto* linha = new QHBoxLayout;
        auto* texto = new QLabel(rotulo, aba);
        texto->setMinimumWidth(150);
        linha->addWidget(texto);
        linha->addWidget(controle);
        linha->addStretch(1);
        coluna->addLayout(linha);
    };
    strNumeroInquerito = new TwwDBEdit(aba, QStringLiteral("strNumeroInquerito"));
    strNumeroInquerito->setMinimumWidth(200);
    LimitarPelaColuna(strNumeroInquerito, QStringLiteral("tblInquerito"),
                      QStringLiteral("strNumero"));
    campo(QStringLiteral("Número do Inquérito:"), strNumeroInquerito);
    dtaInquerito = new TwwDBDateTimePicker(aba, QStringLiteral("dtaInquerito"));
    campo(QStringLiteral("Data do Inquérito:"), dtaInquerito);
    intDistritoPolicialId = new TwwDBLookupCombo(aba, QStringLiteral("intDistritoPolicialId"));
    intDistritoPolicialId->LookupField = QStringLiteral("intDistritoPolicialId");
    intDistritoPolicialId->setMinimumWidth(250);
    campo(QStringLiteral("Distrito Policial:"), intDistritoPolicialId);
    dtaFato = new TwwDBDateTimePicker(aba, QStringLiteral("dtaFato"));
    campo(QStringLiteral("Data do Fato:"), dtaFato);
    strOrigem = new TwwDBEdit(aba, QStringLiteral("strOrigem"));
    strOrigem->setMinimumWidth(300);
    LimitarPelaColuna(strOrigem, QStringLiteral("tblInquerito"), QStringLiteral("strOrigem"));
    campo(QStringLiteral("Origem:"), strOrigem);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    SBInquerito = new QPushButton(QStringLiteral("Avançar (F9)"), aba);
    SBInquerito->setObjectName(QStringLiteral("SBInquerito"));
    rodape->addWidget(SBInquerito);
    coluna->addLayout(rodape);
    coluna->addStretch(1);
}

void TFormCadastrarPeticaoInicial::LigarEventosClassificacao() {
    Eventos->Registrar(
        {intCompetenciaId->objectName(), QuandoControle::Tecla,
         TeclaDeCaractere([this](QChar tecla) { return !intCompetenciaIdKeyPress(tecla); })});
    Eventos->Registrar({intCompetenciaId->objectName(), QuandoControle::Sair,
                        Adiado([this] { intCompetenciaIdExit(); })});
    Eventos->Registrar({strCompetencia->objectName(), QuandoControle::Entrar,
                        Adiado([this] { strCompetenciaEnter(); })});
    connect(strCompetencia, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strCompetenciaChange(); });
    Eventos->Registrar({strCompetencia->objectName(), QuandoControle::Sair,
                        Adiado([this] { strCompetenciaExit(); })});
    connect(SBClassificacao, &QPushButton::clicked, this, [this] { SBClassificacaoClick(); });

    connect(SBCartaPrecatoria, &QPushButton::clicked, this, [this] { SBCartaPrecatoriaClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    Eventos->Registrar({intMunicipioCartaPrecatoriaId->objectName(), QuandoControle::Entrar,
                        Adiado([this] { intMunicipioCartaPrecatoriaIdEnter(); })});
    Eventos->Registrar({intMunicipioCartaPrecatoriaId->objectName(), QuandoControle::Sair,
                        Adiado([this] { intMunicipioCartaPrecatoriaIdExit(); })});
    Eventos->Registrar(
        {dtaExpedicao->objectName(), QuandoControle::Sair, Adiado([this] { dtaExpedicaoExit(); })});

    connect(SBInquerito, &QPushButton::clicked, this, [this] { SBInqueritoClick(); });
    Eventos->Registrar({intDistritoPolicialId->objectName(), QuandoControle::Entrar,
                        Adiado([this] { intDistritoPolicialIdEnter(); })});
    Eventos->Registrar({intDistritoPolicialId->objectName(), QuandoControle::Sair,
                        Adiado([this] { intDistritoPolicialIdExit(); })});
    Eventos->Registrar(
        {dtaInquerito->objectName(), QuandoControle::Sair, Adiado([this] { dtaInqueritoExit(); })});
}

// ---------------------------------------------------------------- competence

QString TFormCadastrarPeticaoInicial::FiltroCompetenciasVaras() {
    Query consulta(
        Sessao().Conexao,
        QStringLiteral("select c.intCompetenciaId"
                       "  from tblCompetenciaVara cv"
                       "  join tblCompetencia c on c.intCompetenciaId = cv.intCompetenciaId"
                       " where cv.intMunicipioComarcaId = :intMunicipioComarcaId"
                       " group by c.intCompetenciaId"
                       " order by c.intCompetenciaId"
                       " limit 100"));
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.Open();
    QStringList competencias;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        competencias.append(QString::number(consulta.FieldByName("intCompetenciaId").AsInteger()));
    if (competencias.isEmpty()) return {};
    return QStringLiteral("intCompetenciaId IN ( ") + competencias.join(QStringLiteral(", ")) +
           QStringLiteral(" )");
}

bool TFormCadastrarPeticaoInicial::intCompetenciaIdKeyPress(QChar Key) {
    // Tab and Backtab move on, as from any edit; leaving the code chooses the competence.
    return Key.isDigit() || Key == QChar(u'\b') || Key == QChar(u'\t') || Key == QChar(0x19);
}

void TFormCadastrarPeticaoInicial::intCompetenciaIdExit() {
    const QString codigo = intCompetenciaId->text().trimmed();
    if (codigo.isEmpty()) return;
    strCompetencia->SetLookupValue(codigo);
    strCompetenciaChange();
    if (codigo.toInt() == kCompetenciaSegredo) {
        bolSegredoJustica->setChecked(true);
        SegredoAutomatico = true;
        return;
    }
    if (bolSegredoJustica->isChecked() && SegredoAutomatico) {
        if (!Confirmar(QStringLiteral("Manter o processo em segredo de Justiça?")))
            bolSegredoJustica->setChecked(false);
        SegredoAutomatico = false;
    }
}

void TFormCadastrarPeticaoInicial::strCompetenciaEnter() {
    // A code typed and left has chosen the competence and moved on to the class search by the
    // time this runs: no list then.
    if (strCompetencia->hasFocus()) strCompetencia->showPopup();
}

void TFormCadastrarPeticaoInicial::strCompetenciaChange() {
    const QString competencia = strCompetencia->LookupValue();
    intCompetenciaId->setText(competencia);
    if (competencia.toInt() <= 0) return;
    Arvore->SetCompetencia(competencia.toInt());
    strValor->clear();
    strValor->setFocus();
}

void TFormCadastrarPeticaoInicial::strCompetenciaExit() {
    if (intCompetenciaId->text().trimmed().isEmpty() ||
        strCompetencia->currentText().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Você deve selecionar uma competência."));
        intCompetenciaId->setFocus();
    }
}

// ---------------------------------------------------------------- class search

void TFormCadastrarPeticaoInicial::TabClassificacaoShow() {
    rbTexto->setChecked(true);
    rbTextoClick();
    // A class chosen again may need another reference case.
    Distribuicao->LimparNumeroReferencia();
}

void TFormCadastrarPeticaoInicial::rbCodigoClick() {
    PesquisaClasse->PorCodigo();
}

void TFormCadastrarPeticaoInicial::rbTextoClick() {
    PesquisaClasse->PorTexto();
}

void TFormCadastrarPeticaoInicial::btnPesquisarClick() {
    PesquisaClasse->Pesquisar();
}

void TFormCadastrarPeticaoInicial::btn1Click() {
    PesquisaClasse->Anterior();
}

void TFormCadastrarPeticaoInicial::btn2Click() {
    PesquisaClasse->Proximo();
}

// ---------------------------------------------------------------- the class

QString TFormCadastrarPeticaoInicial::ClassificacaoDaClasse(int classeId) {
    cdsClassificacaoClasse_.Close();
    cdsClassificacaoClasse_.SetFiltered(false);
    cdsClassificacaoClasse_.SetFilter(QStringLiteral("IntClasseCNJId = %1").arg(classeId));
    cdsClassificacaoClasse_.SetFiltered(true);
    if (!cdsClassificacaoClasse_.Open() || cdsClassificacaoClasse_.IsEmpty()) return {};
    return cdsClassificacaoClasse_.FieldByName(u"intclassificacaoid").AsString();
}

void TFormCadastrarPeticaoInicial::OcultarAbasDeClasse() {
    MostrarAba(AbaCartaPrecatoria, false);
    MostrarAba(AbaInquerito, false);
}

void TFormCadastrarPeticaoInicial::ClasseSelecionada(QTreeWidget* Sender) {
    QTreeWidgetItem* no = Sender ? Sender->currentItem() : nullptr;
    if (!no) return;
    const int classe = TArvoreClasses::EstadoDoNo(no);
    intClassificacaoId->setText(ClassificacaoDaClasse(classe));
    intClasseCNJId->setText(QString::number(classe));
    OcultarAbasDeClasse();
    if (intCompetenciaId->text().trimmed().toInt() == kCompetenciaSegredo) {
        bolSegredoJustica->setChecked(true);
        SegredoAutomatico = true;
    }
    if (Contem(kClassesCartaPrecatoria, classe)) MostrarAba(AbaCartaPrecatoria, true);
    if (Contem(kClassesInquerito, classe)) MostrarAba(AbaInquerito, true);
}

void TFormCadastrarPeticaoInicial::SBClassificacaoClick() {
    if (!ValidarInformacoesGerais()) return;
    if (intCompetenciaId->text().trimmed().isEmpty() || memClasseCNJ->toPlainText().isEmpty()) {
        MensagemInformacao(
            QStringLiteral("Selecione uma Competência e uma Classe para o processo."));
        AtivarAba(AbaClassificacao);
        return;
    }
    if (PedeAssunto() && AssuntoEscolhido() == 0) {
        MensagemInformacao(kSelecioneAssunto);
        AtivarAba(AbaClassificacao);
        tvAssuntos->setFocus();
        return;
    }
    if (AbaVisivel(AbaCartaPrecatoria)) {
        AtivarAba(AbaCartaPrecatoria);
        strNumeroCartaPrecatoria->setFocus();
        return;
    }
    if (AbaVisivel(AbaInquerito)) {
        AtivarAba(AbaInquerito);
        intDistritoPolicialId->setFocus();
        return;
    }
    AvancarParaCustasOuDistribuicao(QStringLiteral("chkInternet"));
}

// ---------------------------------------------------------------- precatory letter

void TFormCadastrarPeticaoInicial::intMunicipioCartaPrecatoriaIdEnter() {
    intMunicipioCartaPrecatoriaId->showPopup();
}

void TFormCadastrarPeticaoInicial::intMunicipioCartaPrecatoriaIdExit() {
    ExigirEscolha(intMunicipioCartaPrecatoriaId,
                  QStringLiteral("Deve ser selecionado uma comarca de origem."));
}

void TFormCadastrarPeticaoInicial::dtaExpedicaoExit() {
    // The expedition date may be left empty; a typed one must be a date.
    if (dtaExpedicao->text().trimmed().isEmpty()) return;
    if (!ValidaData(dtaExpedicao->text())) dtaExpedicao->setFocus();
}

void TFormCadastrarPeticaoInicial::SpeedButton1Click() {
    ReabrirLookup(SqlComarcaPrecatoria, intMunicipioCartaPrecatoriaId);
}

void TFormCadastrarPeticaoInicial::SBCartaPrecatoriaClick() {
    if (!ExigirTexto(strNumeroCartaPrecatoria,
                     QStringLiteral("O campo NÚMERO DA CARTA PRECATÓRIA é obrigatório.")) ||
        !ExigirTexto(strDeprecante, QStringLiteral("O campo DEPRECANTE é obrigatório.")))
        return;
    if (strPrazoCumprimento->value() < 0) {
        ShowMessage(QStringLiteral("O campo PRAZO PARA CUMPRIMENTO  é obrigatório."));
        strPrazoCumprimento->setFocus();
        return;
    }
    AvancarParaCustasOuDistribuicao(QStringLiteral("intBoletoId"));
}

// ---------------------------------------------------------------- inquiry

void TFormCadastrarPeticaoInicial::intDistritoPolicialIdEnter() {
    intDistritoPolicialId->showPopup();
}

void TFormCadastrarPeticaoInicial::intDistritoPolicialIdExit() {
    ExigirEscolha(intDistritoPolicialId,
                  QStringLiteral("Deve ser selecionado um distrito policial."));
}

void TFormCadastrarPeticaoInicial::SBInqueritoClick() {
    if (!ExigirTexto(strNumeroInquerito,
                     QStringLiteral("O campo NÚMERO DO INQUÉRITO é obrigatório.")))
        return;
    AvancarParaCustasOuDistribuicao(QStringLiteral("intBoletoId"));
}
