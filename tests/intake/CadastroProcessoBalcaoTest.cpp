// The registry office's clerk at the desk: logged on as the demonstration user
// "escrivao" (its own connection, with the profile's role, not the
// administrator's), he opens the case registration of a case of his sector as
// his menu opens it, and through the screen and the forms it opens links a
// lawyer, an article and a history event to a chosen party, a subject and an
// object to the case, saves the classification and the last distribution.
// Every row is then found by another workstation, and the screen lists it.
//
// Case 123 of the demonstration district: sector 2, competence 1, class 7,
// party links 1 (active) and 2 (passive), subjects 10431 and 10433, last
// distribution 1123 with no clerk.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "admin/ArvoreAssuntos.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"
#include "intake/AbaPartesProcesso.h"
#include "intake/AbaUltimaDistribuicaoProcesso.h"
#include "intake/FormCadastrarProcesso.h"
#include "intake/PaginaClassificacaoProcesso.h"
#include "platform/db/Query.h"
#include "records/FormVincularAdvogado.h"
#include "records/FormVincularArtigo.h"
#include "records/FormVincularAssunto.h"
#include "records/FormVincularHistorico.h"
#include "records/FormVincularObjeto.h"
#include "support/ClassificacaoTeste.h"
#include "support/EntradaDemonstracao.h"

namespace {

constexpr int kProcesso = 123;
constexpr int kParte = 2;        // the defendant's link
constexpr int kAdvogado = 6;     // lawyer and government attorney
constexpr int kArtigo = 6;       // Código Penal, art. 157
constexpr int kAssunto = 10439;  // Indenização
constexpr int kClasse = 261;     // of competence 1, as the case's class 7

class CadastroProcessoBalcaoTest : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta_.isValid());
        const QString registro = pasta_.filePath(QStringLiteral("registro.ini"));
        const QString instalacao = pasta_.filePath(QStringLiteral("instalacao.ini"));
        qputenv("LUMORAPG_REGISTRO", registro.toUtf8());
        qputenv("LUMORAPG_INSTALACAO", instalacao.toUtf8());
        qputenv("XDG_DATA_HOME", pasta_.path().toUtf8());
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        QSettings maquina(registro, QSettings::IniFormat);
        maquina.setValue(QStringLiteral("3.0/Servidor"), Servidor());
        maquina.setValue(QStringLiteral("3.0/Database"), Banco());
        QSettings conta(instalacao, QSettings::IniFormat);
        conta.setValue(QStringLiteral("logon/login"), ParametrosLogon().login);
        conta.setValue(QStringLiteral("logon/senha"), ParametrosLogon().senha);
    }

    void TearDown() override {
        form.reset();
        principal.reset();
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        BancoTeste::TearDown();
    }

    // The registry office's opener: neither the party menu nor the register's changes.
    void Abrir() {
        form = TFormModelo::Criar<TFormCadastrarProcesso>(principal.get());
        form->PermiteMenuParte = false;
        form->PermiteAlterarCadastro = false;
        form->AbrirProcesso(kProcesso);
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    // A key as the keyboard sends it: to the focused control of the screen.
    void TeclaNoForm(int tecla) {
        QWidget* focado = form->focusWidget();
        Tecla(focado ? focado : form.get(), tecla);
    }

    // Presses the key and lets `preencher` work the linking form it opens, which
    // is then closed as the clerk closes it; false when no form of that kind opened.
    template <typename Dialogo>
    bool Vincular(int tecla, std::function<void(Dialogo&)> preencher) {
        bool abriu = false;
        AoAbrirModal<QDialog>([&](QDialog* d) {
            if (auto* vinculo = qobject_cast<Dialogo*>(d)) {
                abriu = true;
                preencher(*vinculo);
            }
            if (d->isVisible()) d->reject();
        });
        TeclaNoForm(tecla);
        return abriu;
    }

    void EscolherCompetencia(const QString& competencia) {
        EscolherCompetenciaNaLista(form->PaginaClassificacao->strCompetencia, competencia);
    }

    void EscolherClasse(int classe) {
        EscolherClasseNaArvore(form->PaginaClassificacao->tv1, *form->Arvore(), classe);
    }

    // One column of a list of the screen, row by row.
    static QStringList Coluna(TADOQuery* lista, const char* campo) {
        QStringList valores;
        for (lista->First(); !lista->Eof(); lista->Next())
            valores.append(lista->FieldByName(QString::fromLatin1(campo)).AsString());
        return valores;
    }

    // A list of the chosen party, with that party made the current row again.
    QStringList DaParte(TADOQuery* lista, const char* campo) {
        EXPECT_TRUE(form->AbaPartes->SqlParte->Locate(u"intProcessoParteId", kParte));
        return Coluna(lista, campo);
    }

    // One value, read as another workstation (the administrator's connection) reads it.
    QString Ler(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).AsString() : QString();
    }

    QString Mensagens() const { return mensagens.Textos().join(u'|'); }

    MensagensRoteiro mensagens;
    std::unique_ptr<TFormPrincipal> principal;
    FormCriado<TFormCadastrarProcesso> form;

  private:
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

TEST_F(CadastroProcessoBalcaoTest, EscrivaoCompletaOProcessoPelaTela) {
    principal = EntrarComoDemonstracao(QStringLiteral("escrivao"), mensagens);
    ASSERT_TRUE(principal->AplicarSeguranca()) << Mensagens().toStdString();
    ASSERT_EQ(principal->Sessao.SetorId, 2);
    // The clerk's own rights, not the administrator's.
    {
        Query quem(principal->Sessao.Conexao,
                   QStringLiteral("select current_setting('is_superuser') || '|' ||"
                                  " pg_has_role('rolCartorio', 'member')::text"));
        quem.Open();
        ASSERT_EQ(quem.Fields(0).AsString(), QStringLiteral("off|true"));
    }
    mensagens.Limpar();

    Abrir();
    ASSERT_TRUE(form->PaginaClassificacao->btnSalvarClassificacao->isEnabled());
    ASSERT_TRUE(form->Vincular->isEnabled());
    TAbaPartesProcesso* partes = form->AbaPartes;

    // The defendant chosen on the grid with Enter.
    ASSERT_TRUE(partes->SqlParte->Locate(u"intProcessoParteId", kParte));
    Tecla(partes->grdPartes, Qt::Key_Return);
    ASSERT_EQ(partes->Selecionadas(), QList<int>{kParte});

    const QString advogado =
        Ler(QStringLiteral("select strAdvogado from tblAdvogado where intAdvogadoId = %1")
                .arg(kAdvogado));
    ASSERT_FALSE(advogado.isEmpty());
    EXPECT_TRUE(Vincular<TFormVincularAdvogado>(Qt::Key_F8, [](TFormVincularAdvogado& f) {
        f.strOAB->clear();
        f.strAdvogado->setText(QStringLiteral("renata"));
        f.btnPesquisarClick();
        f.intAdvogadoId->hidePopup();
        f.intAdvogadoId->SetLookupValue(QString::number(kAdvogado));
        f.intAdvogadoIdCloseUp();
        f.intTipoAdvogadoId->SetLookupValue(QStringLiteral("1"));
        f.SalvarClick();
    }));
    EXPECT_EQ(Ler(QStringLiteral("select string_agg(intTipoAdvogadoId::text, ',')"
                                 "  from tblProcessoParteAdvogado"
                                 " where intProcessoParteId = %1 and intAdvogadoId = %2")
                      .arg(kParte)
                      .arg(kAdvogado)),
              QStringLiteral("1"))
        << Mensagens().toStdString();
    EXPECT_TRUE(DaParte(partes->SqlAdvogados, "strAdvogado").contains(advogado));

    EXPECT_TRUE(Vincular<TFormVincularArtigo>(Qt::Key_F9, [](TFormVincularArtigo& f) {
        f.intLeiId->SetLookupValue(QStringLiteral("1"));
        f.intArtigoIdEnter();
        f.intArtigoId->hidePopup();
        f.intArtigoId->SetLookupValue(QString::number(kArtigo));
        f.SalvarClick();
    }));
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from tblProcessoParteArtigo"
                                 " where intProcessoParteId = %1 and intArtigoId = %2")
                      .arg(kParte)
                      .arg(kArtigo)),
              QStringLiteral("1"))
        << Mensagens().toStdString();
    EXPECT_TRUE(DaParte(partes->SqlArtigos, "strNumeroArtigo").contains(QStringLiteral("157")));

    const QString complemento = QStringLiteral("Audiência de custódia");
    EXPECT_TRUE(Vincular<TFormVincularHistorico>(Qt::Key_F10, [&](TFormVincularHistorico& f) {
        f.intTipoEventoId->SetLookupValue(QStringLiteral("2"));
        f.dtaDtaEvento->SetDate(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
        f.HorEvento->setText(QStringLiteral("10:30"));
        f.strComplemento->setText(complemento);
        f.SalvarClick();
        EXPECT_TRUE(f.OperacaoOk);
    }));
    EXPECT_EQ(Ler(QStringLiteral("select to_char(dtaEvento, 'DD/MM/YYYY HH24:MI') || ' ' ||"
                                 " intTipoEventoId || ' ' || strComplemento"
                                 "  from tblProcessoParteHistorico where intProcessoParteId = %1")
                      .arg(kParte)),
              QStringLiteral("01/05/2025 10:30 2 ") + complemento)
        << Mensagens().toStdString();
    EXPECT_EQ(DaParte(partes->SqlHistorico, "strComplemento"), QStringList{complemento});

    // The subject: answering No to "one more" closes its form.
    mensagens.Responder(Resposta::Nao);
    EXPECT_TRUE(Vincular<TFormVincularAssunto>(Qt::Key_F7, [](TFormVincularAssunto& f) {
        QTreeWidgetItem* no = f.Arvore()->NoDoAssunto(kAssunto);
        ASSERT_NE(no, nullptr);
        f.tvAssuntos->setCurrentItem(no);
        no->setSelected(true);
        f.SalvarClick();
    }));
    EXPECT_EQ(Ler(QStringLiteral("select intOrdem from tblProcessoAssunto"
                                 " where intProcessoId = %1 and intMunicipioComarcaId = 2101"
                                 "   and intAssuntoId = %2")
                      .arg(kProcesso)
                      .arg(kAssunto)),
              QStringLiteral("3"))
        << Mensagens().toStdString();
    const QString assunto = Ler(QStringLiteral("select FDescricaoAssuntoCNJ(%1)").arg(kAssunto));
    EXPECT_EQ(Coluna(form->qryAssuntos, "intOrdem").join(u','), QStringLiteral("1,2,3"));
    EXPECT_EQ(Coluna(form->qryAssuntos, "strProcessoAssunto").value(2), assunto);

    const QString objeto = QStringLiteral("Aparelho celular apreendido com o réu");
    EXPECT_TRUE(Vincular<TFormVincularObjeto>(Qt::Key_F3, [&](TFormVincularObjeto& f) {
        f.InserirClick();
        f.intTipoObjetoId->SetLookupValue(QStringLiteral("1"));
        f.strObjeto->setPlainText(objeto);
        f.SalvarClick();
    }));
    EXPECT_EQ(Ler(QStringLiteral("select string_agg(intTipoObjetoId || ' ' || strObjeto, ',')"
                                 "  from tblProcessoObjeto"
                                 " where intProcessoId = %1 and intMunicipioComarcaId = 2101")
                      .arg(kProcesso)),
              QStringLiteral("1 ") + objeto)
        << Mensagens().toStdString();
    EXPECT_EQ(Coluna(form->qryObjetos, "strObjeto"), QStringList{objeto});

    // Nothing but the subject's question was shown on the way.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Assunto vinculado com sucesso. Deseja vincular mais um assunto?")});

    // The classification: the competence in the combo, the class in the tree.
    form->PaginaProcesso->setCurrentWidget(form->TabClassificacao);
    mensagens.Limpar();
    EscolherCompetencia(QStringLiteral("1"));
    EscolherClasse(kClasse);
    form->PaginaClassificacao->btnSalvarClassificacao->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
    EXPECT_EQ(Ler(QStringLiteral("select intCompetenciaId || '/' || intClasseCNJId from tblProcesso"
                                 " where intProcessoId = %1 and intMunicipioComarcaId = 2101")
                      .arg(kProcesso)),
              QStringLiteral("1/%1").arg(kClasse));
    EXPECT_EQ(form->intClasseCNJId->text(), QString::number(kClasse));

    // The last distribution: judge, clerk, bailiff and the reason.
    form->PaginaProcesso->setCurrentWidget(form->TabUltimaDistribuicao);
    TAbaUltimaDistribuicaoProcesso* ultima = form->AbaUltimaDistribuicao;
    ASSERT_EQ(ultima->DistribuicaoId(), 1123);
    mensagens.Limpar();
    ultima->cmbJuiz->SetLookupValue(QStringLiteral("1"));
    ultima->cmbEscrivao->SetLookupValue(QStringLiteral("1"));
    ultima->cmbOficialJustica->SetLookupValue(QStringLiteral("1"));
    ultima->strMotivo->setPlainText(QStringLiteral("Escrivão designado no balcão"));
    EXPECT_TRUE(ultima->Salvar()) << Mensagens().toStdString();
    EXPECT_EQ(
        Ler(QStringLiteral("select intJuizId || '|' || intEscrivaoId || '|' ||"
                           " intOficialJusticaId || '|' || (strMotivo like"
                           " '%Escrivão designado no balcão')::text"
                           "  from tblDistribuicao"
                           " where intDistribuicaoId = 1123 and intMunicipioComarcaId = 2101")),
        QStringLiteral("1|1|1|true"));

    // Opened again, the screen shows what the clerk did.
    form.reset();
    Abrir();
    EXPECT_EQ(form->PaginaClassificacao->intCompetenciaId->text(), QStringLiteral("1"));
    EXPECT_EQ(form->intClasseCNJId->text(), QString::number(kClasse));
    EXPECT_EQ(form->AbaUltimaDistribuicao->cmbEscrivao->LookupValue(), QStringLiteral("1"));
    EXPECT_TRUE(DaParte(form->AbaPartes->SqlAdvogados, "strAdvogado").contains(advogado));
    EXPECT_TRUE(
        DaParte(form->AbaPartes->SqlArtigos, "strNumeroArtigo").contains(QStringLiteral("157")));
    EXPECT_EQ(DaParte(form->AbaPartes->SqlHistorico, "strComplemento"), QStringList{complemento});
    EXPECT_TRUE(Coluna(form->qryAssuntos, "strProcessoAssunto").contains(assunto));
    EXPECT_EQ(Coluna(form->qryObjetos, "strObjeto"), QStringList{objeto});
}

}  // namespace
