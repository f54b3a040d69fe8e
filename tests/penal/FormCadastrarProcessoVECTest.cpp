// The execution-case registration as the penal-execution clerk (execucao)
// opens it from the convict central's "&Novo": the refusals on their pages,
// a case of origin that is not the district's, a case of the district none
// of whose parties is the convict's, the party of another origin chosen by
// name and its link to the convict, the question about the party's other
// case, the end of the sentence from its start, an entity and the articles,
// the save of the case with its link, location, articles and opening
// calculation (the convict has a running case, so the new one waits), the
// save again that changes only the current link's sentence, and the central
// listing the new case. Then the case of origin's parties (one, two or none
// linked, and the linking dialog), a case of the convict loaded by its
// number and edited, Esc giving a new case up, and the refused question.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/FormCadastrarProcessoVEC.h"
#include "penal/FormCapaProcessoVEC.h"
#include "penal/FormCentralApenados.h"
#include "penal/FormVincularParteDoProcesso.h"
#include "penal/PaginaArtigosProcessoVEC.h"
#include "records/FormCadastrarParte.h"
#include "records/PaginaDadosParte.h"
#include "records/PainelDocumentosParte.h"
#include "support/ImpressaoQt.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

using namespace instauracao_vec;

namespace {

class FormCadastrarProcessoVEC : public AmbienteFormularios {};

void Escolher(TwwDBLookupCombo* lista, const char* valor) {
    lista->SetLookupValue(QString::fromLatin1(valor));
    ASSERT_GE(lista->currentIndex(), 0) << valor;
    emit lista->activated(lista->currentIndex());
}

void Pesquisar(TFormCadastrarProcessoVEC* f, const QString& nome) {
    f->edtParte->setText(nome);
    f->edtParteEnter();
}

TEST_F(FormCadastrarProcessoVEC, NovoProcessoDoApenadoPelaCentral) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto central = TFormModelo::Criar<TFormCentralApenados>(janela.get());
    central->intApenadoId->setText(QStringLiteral("57"));
    central->show();
    ASSERT_TRUE(central->btNovoProcesso->isEnabled());

    const QString asilo = Valor(QStringLiteral("select intInstituicaoId from tblInstituicao"
                                               " where strRazaoSocial like 'ASILO%'"))
                              .toString();
    const QString lei =
        Valor(QStringLiteral("select intLeiId from tblArtigo where intArtigoId = 1")).toString();
    bool aberto = false;
    AoAbrirModal<TFormCadastrarProcessoVEC>([&](TFormCadastrarProcessoVEC* f) {
        aberto = true;
        // It opens to insert the convict's second case.
        EXPECT_EQ(f->strNumeroProcessoVEC->text(), QStringLiteral("57.2"));
        EXPECT_TRUE(f->Salvar->isEnabled());
        EXPECT_FALSE(f->Imprimir->isEnabled());
        f->Paginas->setCurrentIndex(2);
        f->Salvar->click();
        EXPECT_EQ(f->Paginas->currentIndex(), 0);
        EXPECT_EQ(f->focusWidget(), f->intNumeroConhecimento);

        // A typed id that is no case of the district.
        f->intNumeroConhecimento->setText(QStringLiteral("999999"));
        f->intNumeroConhecimentoExit();
        // A case of the district none of whose parties is the convict's: No
        // to linking one gives the number up.
        f->intNumeroConhecimento->setText(QStringLiteral("123"));
        f->intNumeroConhecimentoExit();
        EXPECT_TRUE(f->intNumeroConhecimento->text().isEmpty());
        EXPECT_FALSE(f->SqlPartes->Active());
        // Parties of this district's cases come from the case, not by name.
        EXPECT_FALSE(f->edtParte->isEnabled());

        // Another origin: its district and court typed, the party searched.
        f->rdgOrigemOutra->setChecked(true);
        EXPECT_TRUE(f->edtParte->isEnabled());
        EXPECT_TRUE(f->intMunicipioOutraOrigemId->isEnabled());
        f->intNumeroConhecimento->setText(QStringLiteral("45/2019"));
        f->intNumeroConhecimentoExit();
        Escolher(f->intMunicipioOutraOrigemId, "2102");
        f->strVaraOutraOrigem->setText(QStringLiteral("VARA ÚNICA"));
        EXPECT_EQ(f->numProcesso->text(), QStringLiteral("45/2019"));

        // A party linked to another convict is refused; the convict's own is taken.
        Pesquisar(f, QStringLiteral("marcos antônio"));
        EXPECT_EQ(f->intParteId->text(), QStringLiteral("96102"));
        EXPECT_EQ(f->strStatusVinculo->text(), QStringLiteral("Parte NÃO VINCULADA"));
        EXPECT_FALSE(f->grpResumo->isEnabled());
        EXPECT_EQ(CorDe(f->strJuizOrigem), clMoneyGreen);
        f->Salvar->click();
        Pesquisar(f, QStringLiteral("ninguém com este nome"));
        Pesquisar(f, QStringLiteral("APARECIDO NUNES"));
        EXPECT_EQ(f->intParteId->text(), QStringLiteral("96101"));
        EXPECT_EQ(f->strParte->text(), QStringLiteral("JOSÉ APARECIDO NUNES"));
        EXPECT_EQ(f->strStatusVinculo->text(), QStringLiteral("Parte VINCULADA"));
        // The summary of the case of origin opens for the convict's party.
        EXPECT_TRUE(f->grpResumo->isEnabled());
        EXPECT_EQ(CorDe(f->strJuizOrigem), QColor(Qt::white));
        f->strJuizOrigem->setText(QStringLiteral("DR. JUIZ DE FORA"));
        f->strVulgo->setText(QStringLiteral("ZÉ"));

        f->Salvar->click();
        EXPECT_EQ(f->Paginas->currentIndex(), 1);
        EXPECT_EQ(f->focusWidget(), f->intCrimeId);
        Escolher(f->intCrimeId, "1");
        Escolher(f->intRegimePenaId, "1");
        f->intPenaAno->setText(QStringLiteral("2"));
        f->intPenaMes->setText(QStringLiteral("3"));
        f->intPenaDia->setText(QStringLiteral("25"));
        f->dtaInicioPena->SetDate(QDateTime(QDate(2020, 1, 10), QTime()));
        f->dtaInicioPenaExit();
        EXPECT_EQ(f->dtaTerminoPena->Date().date(), QDate(2022, 5, 5));
        // The exclusive flags; a fine asks for its days.
        f->bolPreso->setChecked(true);
        f->bolForagido->setChecked(true);
        EXPECT_FALSE(f->bolPreso->isChecked());
        f->bolPenaAlternativaMulta->setChecked(true);
        f->Salvar->click();
        EXPECT_EQ(f->focusWidget(), f->intDiasMulta);
        EXPECT_TRUE(f->lblDiasMulta->font().bold());
        f->intDiasMulta->setText(QStringLiteral("10"));
        f->strSala->setText(QStringLiteral("SALA 9"));
        Escolher(f->intInstituicaoId, asilo.toUtf8().constData());

        // The articles: nothing to remove yet, one added, the same refused.
        TPaginaArtigosProcessoVEC* artigos = f->tsArtigos;
        artigos->btnRemoverArtigo->click();
        EXPECT_EQ(artigos->grdArtigos->rowCount(), 0);
        Escolher(artigos->intLeiId, lei.toUtf8().constData());
        Escolher(artigos->intArtigoId, "1");
        artigos->strComplemento->setText(QStringLiteral("caput"));
        artigos->btnAdicionarArtigo->click();
        Escolher(artigos->intArtigoId, "1");
        artigos->btnAdicionarArtigo->click();
        ASSERT_EQ(artigos->grdArtigos->rowCount(), 1);
        EXPECT_EQ(artigos->grdArtigos->item(0, 3)->text(), QStringLiteral("caput"));
        EXPECT_EQ(artigos->memComplemento->toPlainText(), QStringLiteral("caput"));

        // The party has a case already: the clerk goes on.
        roteiro.Responder(Resposta::Sim);
        f->Salvar->click();
        // The database numbered it; the convict's running case keeps it waiting.
        EXPECT_FALSE(f->intProcessoVECId->text().isEmpty());
        EXPECT_EQ(f->strNumeroProcessoVEC->text(), QStringLiteral("57.2"));
        EXPECT_FALSE(f->intNumeroConhecimento->isEnabled());
        // F11: the saved case's cover.
        EXPECT_TRUE(f->Imprimir->isEnabled());
        QStringList capas;
        f->MostrarCapa = [&](TFormCapaProcessoVEC& capa) {
            capas << capa.sqlPrincipal.FieldByName("strNumeroProcessoVEC").AsString();
        };
        f->Imprimir->click();
        int f11 = Qt::Key_F11;
        f->FormKeyDown(f11, Qt::NoModifier);
        EXPECT_EQ(capas, (QStringList{QStringLiteral("57.2"), QStringLiteral("57.2")}));

        // Saved again: the row and only the current link's sentence.
        f->intPenaAno->setText(QStringLiteral("3"));
        f->strVulgo->setText(QStringLiteral("ZÉ DA PRAÇA"));
        f->Salvar->click();
        f->done(0);
    });
    central->btNovoProcesso->click();
    ASSERT_TRUE(aberto);
    // The natural persons of case 123, none of them the convict's.
    const QStringList partes123 =
        Valor(QStringLiteral("select string_agg(p.intParteId || ' - ' || p.strParte, '|'"
                             " order by p.strParte) from tblProcessoParte pp join tblParte p"
                             " on p.intParteId = pp.intParteId where pp.intProcessoId = 123"
                             " and pp.intMunicipioComarcaId = 2101 and p.intTipoParteId = 1"))
            .toString()
            .split(u'|');
    EXPECT_EQ(
        roteiro.Textos(),
        (QStringList{
            QStringLiteral("É necessário informar o Número do Conhecimento antes de salvar !"),
            QStringLiteral("Processo não Localizado!"), PerguntaVincularParte(partes123),
            QStringLiteral("É necessário que a parte selecionada esteja vinculada ao apenado !"),
            QStringLiteral("Nenhum registro Encontrado!"),
            QStringLiteral("É necessário informar o Crime antes de salvar !"),
            QStringLiteral("É necessário informar o valor da multa antes de salvar !"),
            QStringLiteral("Este artigo já foi cadastrado para este processo !"),
            PerguntaParteEmOutroProcesso(QStringLiteral("JOSÉ APARECIDO NUNES"), 96101,
                                         QStringLiteral("57.1"))}));

    const QString caso = QStringLiteral(
        "(select intProcessoVECId from tblProcessoVEC where strNumeroProcessoVEC = '57.2'"
        " and intMunicipioComarcaId = 2101)");
    EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', intProcessoVECStatusId, bolValido,"
                                   " intParteId, strVulgo, intPenaAno, intDiasMulta, bolForagido,"
                                   " bolPreso, dtaTerminoPena::date, dtaSoltura::date,"
                                   " strJuizOrigem, intInstituicaoId, intMunicipioOutraOrigemId)"
                                   " from tblProcessoVEC where intProcessoVECId = %1"
                                   " and intMunicipioComarcaId = 2101")
                        .arg(caso))
                  .toString(),
              QStringLiteral("4|N|96101|ZÉ DA PRAÇA|3|10|S|N|2022-05-05|2022-05-05|DR. JUIZ DE "
                             "FORA|") +
                  asilo + QStringLiteral("|2102"));
    EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', strProcessoOutraOrigem,"
                                   " intMunicipioOutraOrigemId, strVaraOutraOrigem, intPenaAno,"
                                   " intPenaMes, intPenaDia) from tblProcessoRelacionadoVEC"
                                   " where intProcessoVECPrincipalId = %1"
                                   " and intMunicipioComarcaId = 2101")
                        .arg(caso))
                  .toString(),
              QStringLiteral("45/2019|2102|VARA ÚNICA|3|3|25"));
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intArtigoId || ':' || strComplemento, ' ')"
                                   " from tblProcessoVECArtigo where intProcessoVECId = %1"
                                   " and intMunicipioComarcaId = 2101")
                        .arg(caso))
                  .toString(),
              QStringLiteral("1:caput"));
    EXPECT_EQ(
        Valor(QStringLiteral("select concat_ws('|', strSala, bolTipo, intItemId, intUsuarioId)"
                             " from tblProcessoVECLocalizacao where intProcessoVECId = %1"
                             " and intMunicipioComarcaId = 2101")
                  .arg(caso))
            .toString(),
        QStringLiteral("SALA 9|P|0|") + QString::number(kExecucao.usuarioId));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblCalculoPena where intProcessoVECId = %1"
                              " and intMunicipioComarcaId = 2101 and intMovimentacaoVECId = 0")
                   .arg(caso)),
        1);

    // The central read the convict again and lists the new case.
    bool listado = false;
    for (central->sqlProcessoVEC->First(); !central->sqlProcessoVEC->Eof();
         central->sqlProcessoVEC->Next())
        listado |= central->sqlProcessoVEC->FieldByName("strNumeroProcessoVEC").AsString() ==
                   QStringLiteral("57.2");
    EXPECT_TRUE(listado);
}

// The registration opened for a convict, as the central opens it.
FormCriado<TFormCadastrarProcessoVEC> Abrir(QWidget* dono, int apenado) {
    auto f = TFormModelo::Criar<TFormCadastrarProcessoVEC>(dono);
    f->DefinirApenado(apenado);
    f->show();
    return f;
}

void Digitar(TFormCadastrarProcessoVEC* f, const QString& processo) {
    f->intNumeroConhecimento->setText(processo);
    f->intNumeroConhecimentoExit();
}

TEST_F(FormCadastrarProcessoVEC, PartesDoProcessoDeOrigemVinculadasAoApenado) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;

    // Case 2302: its only prisoner is convict 9760.
    {
        auto f = Abrir(janela.get(), 9760);
        EXPECT_EQ(f->strNumeroProcessoVEC->text(), QStringLiteral("9760.1"));
        Digitar(f.get(), QStringLiteral("2302"));
        EXPECT_EQ(f->intParteId->text(), QStringLiteral("2305"));
        EXPECT_EQ(f->strStatusVinculo->text(), QStringLiteral("Parte VINCULADA"));
        EXPECT_EQ(f->focusWidget(), f->strVulgo);
        EXPECT_TRUE(f->grpResumo->isEnabled());
        EXPECT_EQ(CorDe(f->strVitima), QColor(Qt::white));
        // The district and court of the case record.
        EXPECT_EQ(f->intMunicipioOutraOrigemId->LookupValue(), QStringLiteral("2101"));
        EXPECT_EQ(f->strVaraOutraOrigem->text(),
                  Valor(QStringLiteral("select strVara from viewProcesso where intProcessoId ="
                                       " 2302 and intMunicipioComarcaId = 2101"))
                      .toString());
        EXPECT_TRUE(roteiro.Textos().isEmpty());

        // Case 2303: none of its parties is 9760's, and both are another
        // convict's; the dialog refuses them.
        roteiro.Responder(Resposta::Sim);
        QString recusa;
        AoAbrirModal<TFormVincularParteDoProcesso>([&](TFormVincularParteDoProcesso* d) {
            EXPECT_EQ(d->SqlPartes->RecordCount(), 2);
            d->SqlPartes->Locate("intParteId", 2306);
            d->wwDBGrid1DblClick();
            recusa = roteiro.Ultima();
            d->Fechar->click();
        });
        Digitar(f.get(), QStringLiteral("2303"));
        EXPECT_EQ(recusa, QStringLiteral("Parte FÁBIO FORAGIDO SEXTO (Cód.: 2306) já vinculada ao"
                                         " apenado GILSON SENTENCIADO SÉTIMO (Cód.: 9761)."));
        f->done(0);
    }

    // Case 2303 for convict 9761, to whom both its parties were linked.
    roteiro.Limpar();
    {
        auto f = Abrir(janela.get(), 9761);
        Digitar(f.get(), QStringLiteral("2303"));
        EXPECT_EQ(roteiro.Textos(),
                  QStringList{QStringLiteral(
                      "Existe mais de uma parte vinculada a este apenado e a este processo.")});
        EXPECT_TRUE(f->intNumeroConhecimento->text().isEmpty());
        EXPECT_FALSE(f->SqlPartes->Active());
        EXPECT_TRUE(f->intParteId->text().isEmpty());
        f->done(0);
    }

    // Case 2301, none of whose parties is linked: 57 links one in the dialog,
    // first answering No (nothing written), then Yes.
    roteiro.Limpar();
    auto f = Abrir(janela.get(), 57);
    roteiro.Responder(Resposta::Sim);
    int vinculosDurante = -1;
    AoAbrirModal<TFormVincularParteDoProcesso>([&](TFormVincularParteDoProcesso* d) {
        EXPECT_EQ(d->SqlPartes->RecordCount(), 4);
        d->SqlPartes->Locate("intParteId", 2303);
        d->wwDBGrid1DblClick();
        vinculosDurante =
            Contar(QStringLiteral("select count(*) from tblApenadoParte"
                                  " where intParteId = 2303"));
        EXPECT_TRUE(d->isVisible());
        roteiro.Responder(Resposta::Sim);
        d->wwDBGrid1DblClick();
    });
    Digitar(f.get(), QStringLiteral("2301"));
    EXPECT_EQ(vinculosDurante, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblApenadoParte where intParteId = 2303"
                                    " and intApenadoId = 57 and intMunicipioComarcaId = 2101")),
              1);
    // The link made, the case's parties are read again and the new one chosen.
    EXPECT_EQ(f->intParteId->text(), QStringLiteral("2303"));
    EXPECT_EQ(f->strStatusVinculo->text(), QStringLiteral("Parte VINCULADA"));
    const QStringList textos = roteiro.Textos();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_TRUE(
        textos[0].contains(QStringLiteral("Lista de partes encontradas: 2301 - ALDO PRESO"
                                          " PRIMEIRO\n2302 - BRUNO PRESO SEGUNDO\n")));
    EXPECT_EQ(textos[1], QStringLiteral("Vincular a parte CAIO PRESO TERCEIRO ao apenado? "));
    EXPECT_EQ(textos[2], textos[1]);
}

TEST_F(FormCadastrarProcessoVEC, ProcessoDoApenadoEditadoPeloNumero) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Abrir(janela.get(), 57);
    EXPECT_TRUE(f->bolCartaPrecatoria->isEnabled());
    // "Avançar (F9)" and F9 walk the pages up to the articles.
    f->SBOrigem->click();
    EXPECT_EQ(f->Paginas->currentIndex(), 1);
    for (int esperada : {2, 3, 3}) {
        int f9 = Qt::Key_F9;
        f->FormKeyDown(f9, Qt::NoModifier);
        EXPECT_EQ(f->Paginas->currentIndex(), esperada);
    }
    f->Paginas->setCurrentIndex(2);
    f->SBLocalizacao->click();
    EXPECT_EQ(f->Paginas->currentWidget(), f->tsArtigos);
    f->Paginas->setCurrentIndex(0);
    // Another convict's number is no case of 57's: nothing happens.
    f->strNumeroProcessoVEC->setText(QStringLiteral("123456.1"));
    f->strNumeroProcessoVECExit();
    EXPECT_EQ(f->EstadoAtual(), TFormCadastrarProcessoVEC::Estado::Insercao);
    EXPECT_TRUE(f->intProcessoVECId->text().isEmpty());

    f->strNumeroProcessoVEC->setText(QStringLiteral("57.1"));
    f->strNumeroProcessoVECExit();
    EXPECT_EQ(f->EstadoAtual(), TFormCadastrarProcessoVEC::Estado::Edicao);
    EXPECT_EQ(f->intProcessoVECId->text(), QStringLiteral("96101"));
    EXPECT_EQ(f->intSeqApenado->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->rdgOrigemComarca->isChecked());
    EXPECT_EQ(f->intNumeroConhecimento->text(), QStringLiteral("123"));
    EXPECT_EQ(f->strVulgo->text(), QStringLiteral("ZÉ DO PONTO"));
    EXPECT_EQ(f->strSala->text(), QStringLiteral("SALA 3"));
    EXPECT_TRUE(f->bolExecucaoProvisoria->isChecked());
    EXPECT_TRUE(f->bolPreso->isChecked());
    EXPECT_EQ(f->intPenaMes->text(), QStringLiteral("3"));
    EXPECT_EQ(f->dtaTerminoPena->Date().date(), QDate(2022, 5, 5));
    EXPECT_EQ(f->intParteId->text(), QStringLiteral("96101"));
    EXPECT_EQ(f->tsArtigos->grdArtigos->rowCount(), 2);
    // Editing: the origin stays, the cover prints.
    for (QWidget* w :
         std::initializer_list<QWidget*>{f->rdgOrigemOutra, f->intNumeroConhecimento,
                                         f->strNumeroProcessoVEC, f->bolCartaPrecatoria})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->Imprimir->isEnabled());
    EXPECT_TRUE(f->Fechar->isEnabled());

    // The first article taken off, the room changed; saved again.
    f->tsArtigos->grdArtigos->setCurrentCell(0, 0);
    f->tsArtigos->btnRemoverArtigo->click();
    f->strSala->setText(QStringLiteral("SALA 5"));
    f->Salvar->click();
    EXPECT_EQ(
        Valor(QStringLiteral("select concat_ws('|', strSala, strNumeroProcessoVEC,"
                             " (select string_agg(intProcessoVECArtigoId::text, ' ')"
                             " from tblProcessoVECArtigo a where a.intProcessoVECId ="
                             " v.intProcessoVECId and a.intMunicipioComarcaId ="
                             " v.intMunicipioComarcaId)) from tblProcessoVEC v"
                             " where intProcessoVECId = 96101 and intMunicipioComarcaId = 2101"))
            .toString(),
        QStringLiteral("SALA 5|57.1|96102"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoVEC where intApenadoId = 57")),
              1);
    EXPECT_TRUE(roteiro.Textos().isEmpty());
}

TEST_F(FormCadastrarProcessoVEC, EscDesisteEPerguntaRecusadaNaoGrava) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Abrir(janela.get(), 9760);
    Digitar(f.get(), QStringLiteral("2302"));
    f->bolCartaPrecatoria->setChecked(true);
    EXPECT_FALSE(f->Fechar->isEnabled());
    // Esc while a new case is typed: everything emptied, nothing open.
    Tecla(f->strVulgo, Qt::Key_Escape);
    EXPECT_EQ(f->EstadoAtual(), TFormCadastrarProcessoVEC::Estado::Ocioso);
    EXPECT_TRUE(f->intNumeroConhecimento->text().isEmpty());
    EXPECT_TRUE(f->intParteId->text().isEmpty());
    EXPECT_FALSE(f->bolCartaPrecatoria->isChecked());
    EXPECT_FALSE(f->Salvar->isEnabled());
    EXPECT_TRUE(f->Fechar->isEnabled());
    EXPECT_TRUE(f->isVisible());

    // "&Novo" again; a party that has a case already, and No to going on.
    int f2 = Qt::Key_F2;
    f->FormKeyDown(f2, Qt::NoModifier);
    EXPECT_EQ(f->EstadoAtual(), TFormCadastrarProcessoVEC::Estado::Insercao);
    EXPECT_EQ(f->strNumeroProcessoVEC->text(), QStringLiteral("9760.1"));
    f->rdgOrigemOutra->setChecked(true);
    Digitar(f.get(), QStringLiteral("77/2020"));
    Pesquisar(f.get(), QStringLiteral("EDSON REMETIDO"));
    EXPECT_EQ(f->strStatusVinculo->text(), QStringLiteral("Parte VINCULADA"));
    f->strVulgo->setText(QStringLiteral("QUINTO"));
    Escolher(f->intCrimeId, "1");
    Escolher(f->intRegimePenaId, "1");
    f->intPenaDia->setText(QStringLiteral("1"));
    f->dtaInicioPena->SetDate(QDateTime(QDate(2024, 2, 28), QTime()));
    f->dtaInicioPenaExit();
    // The party's first case asks nothing; its second is given up.
    f->Salvar->click();
    ASSERT_EQ(f->EstadoAtual(), TFormCadastrarProcessoVEC::Estado::Edicao);
    EXPECT_EQ(f->dtaTerminoPena->Date().date(), QDate(2024, 2, 29));
    f->Fechar->click();
    f = Abrir(janela.get(), 9760);
    EXPECT_EQ(f->strNumeroProcessoVEC->text(), QStringLiteral("9760.2"));
    f->rdgOrigemOutra->setChecked(true);
    Digitar(f.get(), QStringLiteral("78/2020"));
    Pesquisar(f.get(), QStringLiteral("EDSON REMETIDO"));
    Escolher(f->intCrimeId, "1");
    Escolher(f->intRegimePenaId, "1");
    f->intPenaAno->setText(QStringLiteral("1"));
    f->dtaInicioPena->SetDate(QDateTime(QDate(2024, 3, 1), QTime()));
    f->dtaInicioPenaExit();
    f->Salvar->click();
    EXPECT_EQ(roteiro.Ultima(),
              PerguntaParteEmOutroProcesso(QStringLiteral("EDSON REMETIDO QUINTO"), 2305,
                                           QStringLiteral("9760.1")));
    EXPECT_EQ(f->EstadoAtual(), TFormCadastrarProcessoVEC::Estado::Ocioso);
    EXPECT_EQ(f->Paginas->currentIndex(), 0);
    EXPECT_TRUE(f->intNumeroConhecimento->text().isEmpty());
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblProcessoVEC where intApenadoId = 9760")), 1);
    // Esc where closing is allowed closes.
    int esc = Qt::Key_Escape;
    f->FormKeyDown(esc, Qt::NoModifier);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FormCadastrarProcessoVEC, SentenciadoNovoCadastradoNoRegistroDePartes) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Abrir(janela.get(), 57);
    // Only for another origin, and on this page only with a name to look for.
    EXPECT_FALSE(f->btnCadastrarNovo->isEnabled());
    f->rdgOrigemOutra->setChecked(true);
    EXPECT_TRUE(f->btnCadastrarNovo->isEnabled());
    EXPECT_FALSE(f->Partes->isEnabled());
    f->edtParte->setText(QStringLiteral("NOVO SENTENCIADO DA EXECUÇÃO"));
    EXPECT_TRUE(f->Partes->isEnabled());

    bool documentosAntes = true;
    bool documentosDepois = false;
    QString tipo;
    QString nome;
    AoAbrirModal<TFormCadastrarParte>([&](TFormCadastrarParte* cadastro) {
        TPaginaDadosParte* dados = cadastro->tsDadosParte;
        tipo = dados->intTipoParteId->Value();
        nome = dados->strParte->text();
        documentosAntes = dados->documentos->isVisible();
        dados->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
        dados->bolSexo->SetValue(QStringLiteral("M"));
        dados->strMae->setText(QStringLiteral("MÃE DO NOVO"));
        cadastro->Salvar->click();
        // Saved, the register is on the person's documents.
        documentosDepois = dados->documentos->isVisible();
        cadastro->Fechar->click();
    });
    f->btnCadastrarNovo->click();
    EXPECT_EQ(tipo, QStringLiteral("1"));
    EXPECT_EQ(nome, QStringLiteral("NOVO SENTENCIADO DA EXECUÇÃO"));
    EXPECT_FALSE(documentosAntes);
    EXPECT_TRUE(documentosDepois);
    const int nova =
        Contar(QStringLiteral("select intParteId from tblParte"
                              " where strParte = 'NOVO SENTENCIADO DA EXECUÇÃO'"
                              " and intTipoParteId = 1"));
    ASSERT_GT(nova, 0);
    // The registration found the new person, not linked to the convict yet.
    EXPECT_EQ(f->intParteId->text(), QString::number(nova));
    EXPECT_EQ(f->strStatusVinculo->text(), QStringLiteral("Parte NÃO VINCULADA"));
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Dados salvos com sucesso.")});

    // Closing the register without saving brings nobody.
    AoAbrirModal<TFormCadastrarParte>([](TFormCadastrarParte* cadastro) { cadastro->reject(); });
    f->Partes->click();
    EXPECT_EQ(f->intParteId->text(), QString::number(nova));
}

}  // namespace
