// The template tree and editor as the registry clerk (sector 2) uses them:
// the tree's branches and placeholders, the title search, the moves it
// refuses, saving a new template and the change detection of the editor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "framework/AmbienteFormularios.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "platform/EditorTextoRico.h"
#include "support/MensagensRoteiro.h"

namespace {

// Captions of the two top branches. Every path given to No starts with one of them, so a caption
// that differs from the tree's text makes the lookups return null.
const QString kSetor = QStringLiteral("Modelos do(a) Cartório do 1º Ofício - 1ª Vara Cível");
const QString kGenericos = QStringLiteral("Modelos Genéricos");

// Logs on as the clerk before each test. Tests look nodes up by their path of captions, act
// through the form's own handlers, then check the message, the tree and the database row.
class FormDocumentoArvoreModeloNovoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the logon would go on without a working environment.
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    // The window is shown and made active because later checks read isVisible and
    // QApplication::focusWidget, which need a visible and an active window.
    FormCriado<TFormDocumentoArvoreModeloNovo> Abrir() {
        auto form = TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }
    // Gives null when no node has that path; tests rely on this to prove that a branch is absent.
    static TDocNode* No(TFormDocumentoArvoreModeloNovo& f, const QStringList& caminho) {
        return f.ArvoreModelos()->NoPorCaminho(caminho);
    }
    // Selects the node, then calls the form's handler directly so that the editor follows the
    // selection. The ASSERT leaves only this helper; the calling test goes on after it.
    static void Clicar(TFormDocumentoArvoreModeloNovo& f, TDocNode* no) {
        ASSERT_NE(no, nullptr);
        f.ArvoreModelos()->Selecionar(no);
        f.SelecionarNo();
    }
    // Records the messages shown and holds the answers to questions. An answer has to be queued
    // with Responder before the action that asks.
    MensagensRoteiro mensagens;
};

TEST_F(FormDocumentoArvoreModeloNovoTest, ArvoreComRamosGruposEFolhasPorId) {
    // Two templates of one title, and a "#" that is only a character, that
    // the clerk saved before.
    sessao->Conexao.Executar(QStringLiteral(
        "insert into tblDocumentoModelo (intMunicipioComarcaId, intSetorId, intGrupoId, strTitulo,"
        " txtDocumentoModelo) values (2101, 2, 1, 'DESPACHO DE CITACAO', '<p>outro</p>'),"
        " (2101, 2, 2, 'CERTIDAO #2', '<p>x</p>')"));
    // Opened only after the insert, since the checks below read the tree as first loaded.
    auto f = Abrir();
    TDocTree& arvore = *f->ArvoreModelos();
    ASSERT_EQ(arvore.Raiz()->Filhos.size(), 2);
    EXPECT_NE(No(*f, {kGenericos}), nullptr);
    EXPECT_NE(No(*f, {kSetor}), nullptr);

    // The generic branch has no certificate template: one read-only placeholder.
    TDocNode* vazio = No(*f, {kGenericos, "Secretaria", "CERTIDOES", kSemDocumentos});
    ASSERT_NE(vazio, nullptr);
    EXPECT_EQ(vazio->Tipo, TDocNode::SemDocumentos);
    EXPECT_TRUE(vazio->SomenteLeitura);
    EXPECT_EQ(No(*f, {kSetor, "Secretaria", "ANTIGOS"}), nullptr);  // cancelled group

    TDocNode* despachos = No(*f, {kSetor, "Gabinete", "DESPACHOS"});
    ASSERT_NE(despachos, nullptr);
    // Fatal on a wrong count, because the lines below index both children. The twins share one
    // path, so they are told apart by position and Id, not through No.
    ASSERT_EQ(despachos->Filhos.size(), 2);
    EXPECT_NE(despachos->Filhos[0]->Id, despachos->Filhos[1]->Id);
    EXPECT_EQ(despachos->Filhos[1]->Texto, QStringLiteral("DESPACHO DE CITACAO"));
    // A subgroup sits one level below its group: branch, Secretaria, OFICIOS, then CITACAO.
    TDocNode* subgrupo = No(*f, {kSetor, "Secretaria", "OFICIOS", "CITACAO"});
    ASSERT_NE(subgrupo, nullptr);
    EXPECT_EQ(subgrupo->Tipo, TDocNode::SubGrupo);
    EXPECT_EQ(No(*f, {kSetor, "Secretaria", "CERTIDOES", "CERTIDAO #2"})->Tipo, TDocNode::Modelo);

    // Choosing the second of the twins reports its own id.
    Clicar(*f, despachos->Filhos[1]);
    // Choosing leaves its result in Escolheu and ModeloEscolhidoId. The title alone could not show
    // which twin was taken.
    f->EscolherClick();
    EXPECT_TRUE(f->Escolheu);
    EXPECT_EQ(f->ModeloEscolhidoId, despachos->Filhos[1]->Id);
    EXPECT_EQ(f->strTitulo->text(), QStringLiteral("DESPACHO DE CITACAO"));
}

TEST_F(FormDocumentoArvoreModeloNovoTest, BuscaMinimoEVoltaNasOcorrencias) {
    sessao->Conexao.Executar(QStringLiteral(
        "insert into tblDocumentoModelo (intMunicipioComarcaId, intSetorId, intGrupoId, strTitulo)"
        " values (2101, 2, 2, 'DESPACHO FINAL')"));
    auto f = Abrir();
    TDocTree& arvore = *f->ArvoreModelos();
    // Three characters, one short of the minimum, so the search is refused and none becomes
    // active.
    arvore.Localizar(QStringLiteral("DES"));
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Você deve informar o mínimo de 4 (quatro) caracteres para realizar"
                             " uma busca"));
    EXPECT_FALSE(arvore.BuscaAtiva());

    // Cleared here so that the empty check further down covers the accepted search and both wraps.
    mensagens.Limpar();
    arvore.Localizar(QStringLiteral("despacho"));
    // The three are DESPACHO GENERICO, DESPACHO DE CITACAO and the inserted DESPACHO FINAL. The
    // folders called DESPACHOS are not counted, and the lower-case term matches upper-case titles.
    ASSERT_EQ(arvore.QuantidadeOcorrencias(), 3);  // not the other sector's
    EXPECT_EQ(arvore.PosicaoOcorrencia(), 1);
    EXPECT_TRUE(f->lblOcorrencia->isVisible());
    EXPECT_EQ(f->lblOcorrencia->text(), QStringLiteral("Ocorrência 1 de 3 para 'despacho'"));
    // Stepping is circular: back from 1 goes to 3, and forward from 3 returns to 1, without a
    // message.
    arvore.Anterior();
    EXPECT_EQ(arvore.PosicaoOcorrencia(), 3);
    arvore.Proxima();
    EXPECT_EQ(arvore.PosicaoOcorrencia(), 1);
    EXPECT_TRUE(mensagens.registros.isEmpty());

    // The search also filters the next load by title.
    arvore.Carregar();
    // This subgroup is there in an unfiltered load, and drops out while the term is active.
    EXPECT_EQ(No(*f, {kSetor, "Secretaria", "OFICIOS", "CITACAO"}), nullptr);
    // An empty term ends the search instead of starting a new one.
    arvore.Localizar(QString());
    EXPECT_FALSE(arvore.BuscaAtiva());
}

TEST_F(FormDocumentoArvoreModeloNovoTest, MoverRecusaEMove) {
    auto f = Abrir();
    TDocTree& arvore = *f->ArvoreModelos();
    const QString naoMove = QStringLiteral("Este objeto não pode ser movido.");
    const QString local = QStringLiteral("Este objeto não pode ser movido para o local escolhido.");
    // Each row breaks one rule: a generic template is not movable even to a valid group, Gabinete
    // is above group level, a group cannot be dragged, a template is no folder, and the generic
    // branch is closed to this user.
    const struct {
        QStringList arrastado;
        QStringList alvo;
        QString mensagem;
    } casos[] = {
        {{kGenericos, "Gabinete", "DESPACHOS", "DESPACHO GENERICO"},
         {kSetor, "Gabinete", "DESPACHOS"},
         naoMove},
        {{kSetor, "Gabinete", "DESPACHOS", "DESPACHO DE CITACAO"}, {kSetor, "Gabinete"}, local},
        {{kSetor, "Gabinete", "DESPACHOS"}, {kSetor, "Secretaria", "OFICIOS"}, naoMove},
        {{kSetor, "Gabinete", "DESPACHOS", "DESPACHO DE CITACAO"},
         {kSetor, "Secretaria", "CERTIDOES", "CERTIDAO DE PUBLICACAO"},
         local},
        {{kSetor, "Gabinete", "DESPACHOS", "DESPACHO DE CITACAO"},
         {kGenericos, "Secretaria", "CERTIDOES"},
         QStringLiteral("Você não tem permissão para executar essa ação.")},
    };
    // All cases share one form and look their nodes up again, so a refused move must leave the
    // tree as it was; three of them drag the same template.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arrastado.join(u'/').toStdString());
        mensagens.Limpar();
        EXPECT_FALSE(arvore.Mover(No(*f, c.arrastado), No(*f, c.alvo)));
        EXPECT_EQ(mensagens.Ultima(), c.mensagem);
    }
    // Template 1 is the DESPACHO DE CITACAO dragged above; after the refusals it must still be in
    // group 1.
    EXPECT_EQ(Valor(QStringLiteral("select intGrupoId from tblDocumentoModelo"
                                   " where intDocumentoModeloId = 1"))
                  .toInt(),
              1);

    // Into a subgroup of another group, confirmed.
    mensagens.Responder(Resposta::Ok);
    EXPECT_TRUE(arvore.Mover(No(*f, {kSetor, "Gabinete", "DESPACHOS", "DESPACHO DE CITACAO"}),
                             No(*f, {kSetor, "Secretaria", "OFICIOS", "CITACAO"})));
    // Group 3 is OFICIOS and subgroup 1 is CITACAO; the sector stays 2, so the move changes both
    // folder columns together.
    EXPECT_EQ(Valor(QStringLiteral("select intGrupoId || '/' || intSubGrupoId || '/' || intSetorId"
                                   " from tblDocumentoModelo where intDocumentoModeloId = 1"))
                  .toString(),
              QStringLiteral("3/1/2"));
    EXPECT_NE(No(*f, {kSetor, "Secretaria", "OFICIOS", "CITACAO", "DESPACHO DE CITACAO"}), nullptr);
}

TEST_F(FormDocumentoArvoreModeloNovoTest, DesfazerDesligaSalvarEPaginaCarta) {
    auto f = Abrir();
    Clicar(*f, No(*f, {kSetor, "Gabinete", "DESPACHOS", "DESPACHO DE CITACAO"}));
    // A template just loaded counts as unchanged: it can be chosen but not saved.
    EXPECT_FALSE(f->Salvar->isEnabled());
    EXPECT_TRUE(f->Escolher->isEnabled());
    QTextEdit* texto = f->txtDocumentoModelo->Texto();
    texto->textCursor().insertText(QStringLiteral("mais"));
    EXPECT_TRUE(f->Salvar->isEnabled());
    // Undoing the only edit brings back the loaded state, so having typed something is not enough
    // to keep saving enabled.
    texto->undo();
    EXPECT_FALSE(f->Salvar->isEnabled());

    // The page format alone counts as a change, although the text is back to what was loaded.
    f->txtDocumentoModelo->BotaoCarta->click();
    EXPECT_TRUE(f->Salvar->isEnabled());
    f->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Salvo com Sucesso!"));
    // Reads the row back, which shows that the page size is stored inside the document column.
    const DocumentoRico guardado = DocumentoRico::Carregar(
        Valor(QStringLiteral("select txtDocumentoModelo from tblDocumentoModelo"
                             " where intDocumentoModeloId = 1"))
            .toString());
    // Letter paper at 1440 units per inch: 8.5 x 1440 = 12240 and 11 x 1440 = 15840.
    EXPECT_EQ(std::pair(guardado.pagina.largura, guardado.pagina.altura), std::pair(12240, 15840));
    f->txtDocumentoModelo->BotaoA4->click();
    // A4 in the same units: 210 mm gives 11906 and 297 mm gives 16838, both rounded.
    EXPECT_EQ(f->txtDocumentoModelo->Pagina().largura, 11906);
    EXPECT_EQ(f->txtDocumentoModelo->Pagina().altura, 16838);
}

TEST_F(FormDocumentoArvoreModeloNovoTest, NovoModeloNaPastaOuRecusado) {
    auto f = Abrir();
    // One whole attempt in the same form: new template, folder, title, text, save. It returns the
    // last message. The defaults are valid, so a call that names only a folder tests the folder
    // alone.
    auto novo = [&](const QStringList& pasta, const QString& titulo = "TERMO DE JUNTADA",
                    const QString& texto = "Junte-se <<PRAZO>>.") {
        mensagens.Responder(Resposta::Sim);
        f->NovoClick();
        f->ArvoreModelos()->Selecionar(No(*f, pasta));
        f->strTitulo->setText(titulo);
        f->txtDocumentoModelo->Texto()->setPlainText(texto);
        f->SalvarClick();
        return mensagens.Ultima();
    };
    const QStringList citacao{kSetor, "Secretaria", "OFICIOS", "CITACAO"};
    // The title before the text, both before the folder.
    EXPECT_EQ(novo({kSetor, "Secretaria"}, "   ", ""),
              QStringLiteral("Impossível salvar. Título em branco."));
    EXPECT_EQ(QApplication::focusWidget(), f->strTitulo);
    EXPECT_EQ(novo({kSetor, "Secretaria"}, "TERMO DE JUNTADA", ""),
              QStringLiteral("Impossível salvar. Documento sem conteúdo."));
    EXPECT_EQ(novo({kSetor, "Secretaria"}),
              QStringLiteral("Não é permitido salvar documentos nessa pasta.\r"
                             "Escolha uma pasta de grupo ou subgrupo."));
    // CERTIDOES is a proper group, so only its branch can be the reason for this refusal.
    EXPECT_EQ(novo({kGenericos, "Secretaria", "CERTIDOES"}),
              QStringLiteral("Você não pode salvar documento na ramificação Genéricos.\r"
                             "Escolha uma pasta da ramificação Modelos da Secretaria."));
    // None of the refused attempts may leave a row behind.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblDocumentoModelo"
                                   " where strTitulo = 'TERMO DE JUNTADA'"))
                  .toInt(),
              0);

    EXPECT_EQ(novo(citacao), QStringLiteral("Salvo com Sucesso!"));
    EXPECT_EQ(Valor(QStringLiteral("select intGrupoId || '/' || intSubGrupoId || '/' || intSetorId"
                                   " from tblDocumentoModelo where strTitulo = 'TERMO DE JUNTADA'"))
                  .toString(),
              QStringLiteral("3/1/2"));
    // After saving, the tree selects the new node, and its Id must match the form's id field. The
    // saved state becomes the one that changes are measured against.
    TDocNode* salvo = f->ArvoreModelos()->NoSelecionado();
    ASSERT_NE(salvo, nullptr);
    EXPECT_EQ(salvo->Texto, QStringLiteral("TERMO DE JUNTADA"));
    EXPECT_EQ(QString::number(salvo->Id), f->intDocumentoModeloId->text());
    EXPECT_FALSE(f->Salvar->isEnabled());
}

TEST_F(FormDocumentoArvoreModeloNovoTest, ArvoreOcultaMostradaEDicaFechada) {
    auto f = Abrir();
    // A fixed size, with the pending events processed, gives the splitter its real layout before
    // any width is read.
    f->resize(1200, 700);
    QApplication::processEvents();
    const auto largura = [&] { return f->Splitter1->sizes().value(0); };
    // The pop-up menu holds the two choices, in this order.
    ASSERT_EQ(f->PopupArvore->actions().size(), 2);
    EXPECT_EQ(f->PopupArvore->actions()[0]->text(), QStringLiteral("Ocultar"));
    EXPECT_EQ(f->PopupArvore->actions()[1]->text(), QStringLiteral("Mostrar"));
    f->PopupArvore->actions()[0]->trigger();
    // Hiding keeps a strip of 20 pixels rather than closing the pane to 0.
    EXPECT_EQ(largura(), 20);
    f->PopupArvore->actions()[1]->trigger();
    EXPECT_EQ(largura(), 209);
    // The editor takes the rest of the width.
    EXPECT_GT(f->Splitter1->sizes().value(1), 700);

    EXPECT_TRUE(f->pnlDica->isVisible());
    f->imgFecharDica->click();
    EXPECT_FALSE(f->pnlDica->isVisible());
    EXPECT_TRUE(f->tvModelos->isVisible());
}

}  // namespace
