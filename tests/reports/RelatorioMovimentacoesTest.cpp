// The movements report and its filter over the demonstration district: the
// test writes movements of May 2020 on cases 127 and 128 (1ª Vara Cível),
// so nothing else of the district falls in the period.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "reports/FormRelatorioMovimentoVaraAgrupado.h"
#include "reports/FormRelatorioProcessosParadosNaSecretaria.h"
#include "reports/FormRelatorioRemessaProcessosTribunal.h"
#include "reports/FormSelecaoProcessoCargaVista.h"
#include "reports/FormSelecionaDataProtocolo.h"
#include "reports/FormSelecionarDataVaraMovimento.h"
#include "reports/FormSelecionarSetor.h"
#include "support/EscolhaArquivoRoteiro.h"

namespace {

// A strict RFC 4180 reader (';' between fields, CR LF between records): a
// quote inside an unquoted field, a lone quote in a quoted one, a bare CR or
// LF outside quotes, or text after a closing quote make it refuse the file.
std::optional<QList<QStringList>> LerCsvEstrito(const QString& texto) {
    QList<QStringList> registros;
    QStringList registro;
    QString campo;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        if (texto[i] == u'"') {
            ++i;
            for (;;) {
                if (i >= n) return std::nullopt;
                if (texto[i] == u'"') {
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        campo += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                campo += texto[i++];
            }
            if (i < n && texto[i] != u';' && texto[i] != u'\r') return std::nullopt;
        } else {
            while (i < n && texto[i] != u';' && texto[i] != u'\r') {
                if (texto[i] == u'"' || texto[i] == u'\n') return std::nullopt;
                campo += texto[i++];
            }
        }
        if (i < n && texto[i] == u';') {
            registro << campo;
            campo.clear();
            ++i;
            continue;
        }
        if (i < n) {
            if (i + 1 >= n || texto[i + 1] != u'\n') return std::nullopt;
            i += 2;
        }
        registro << campo;
        campo.clear();
        registros << registro;
        registro.clear();
    }
    return registros;
}

// The reports of the registry office's menu, printed by its clerk. The
// movements they list are dated in the past, which no screen writes (the
// movement screen dates its movements now): the administrator records them.
class RelatorioMovimentacoesTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    void Movimento(int processo, int tipo, const QString& texto, const char* data,
                   int destinatario = 0) {
        Query q(
            Admin(),
            QStringLiteral(
                "select fnGravarMovimento(2101, :p, :t, :texto, 3, null, null, p_dtaMovimento => :d,"
                " p_detalhes => jsonb_build_object('intDestinatarioId', nullif(:x, 0)))"));
        q.ParamByName("p") = processo;
        q.ParamByName("t") = tipo;
        q.ParamByName("texto") = texto;
        q.ParamByName("d") = QDateTime::fromString(QString::fromUtf8(data), Qt::ISODate);
        q.ParamByName("x") = destinatario;
        q.Open();
    }

    std::unique_ptr<TFormSelecionarDataVaraMovimento> Abrir(int cartorio = 0) {
        auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVaraMovimento>(janela.get());
        dialogo->CartorioId = cartorio;
        dialogo->MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) {
            documentos.push_back(relatorio.Gerar());
            colunas.push_back(Coluna(relatorio, colunaLida));
        };
        dialogo->show();
        dialogo->DataInicial->setText(QStringLiteral("01/05/2020"));
        dialogo->DataFinal->setText(QStringLiteral("31/05/2020"));
        return dialogo;
    }

    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
        return textos;
    }

    // A column of the rows the report printed (a wrapped text lays out on
    // several lines of the page, so the whole value is read from the data).
    static QStringList Coluna(TFormRelatorioBasico& relatorio, const char* campo) {
        QStringList valores;
        Query& dados = relatorio.sqlPrincipal;
        for (dados.First(); !dados.Eof(); dados.Next())
            valores << dados.FieldByName(campo).AsString();
        return valores;
    }

    std::vector<relatorio::Documento> documentos;
    std::vector<QStringList> colunas;
    const char* colunaLida = "intProcessoId";
};

// Groups by court, competence or nature and type with their counts; a text
// of exactly 200 characters prints whole, 201 prints 200 and "...", line
// breaks become blanks; the period runs to the end of its last day.
TEST_F(RelatorioMovimentacoesTest, GruposContagensEDescricao) {
    const QString duzentos = QString(199, u'a') + u'b';
    Movimento(127, 11383, duzentos, "2020-05-04T10:00:00");
    Movimento(127, 11383, duzentos + u'c', "2020-05-05T10:00:00");
    Movimento(128, 11383, QStringLiteral("linha um\r\nlinha dois   "), "2020-05-31T23:59:30");
    Movimento(128, 132, QString(), "2020-05-06T10:00:00");
    Movimento(128, 132, QStringLiteral("fora do período"), "2020-06-01T00:00:00");
    colunaLida = "strTipoMovimento";
    auto dialogo = Abrir();
    dialogo->chkTodosTipoMovimento->click();
    dialogo->btnImprimir->click();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(documentos.size(), 1u);
    const relatorio::Documento& doc = documentos[0];
    EXPECT_EQ(Textos(doc, QStringLiteral("strVara")), QStringList{QStringLiteral("1ª Vara Cível")});
    EXPECT_EQ(Textos(doc, QStringLiteral("strTipoMovimentoCNJ")),
              (QStringList{QStringLiteral("ATO ORDINATÓRIO"), QStringLiteral("RECEBIMENTO")}));
    EXPECT_EQ(Textos(doc, QStringLiteral("QtdeTipo")), (QStringList{"3", "1"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("QtdeVara")), (QStringList{"4"}));
    const QStringList descricoes = colunas[0];
    ASSERT_EQ(descricoes.size(), 4);
    EXPECT_EQ(descricoes[0], QStringLiteral("Ato Ordinatório-") + duzentos);
    EXPECT_EQ(descricoes[1], QStringLiteral("Ato Ordinatório-") + duzentos + QStringLiteral("..."));
    EXPECT_EQ(descricoes[2], QStringLiteral("Ato Ordinatório-linha um linha dois"));
    EXPECT_EQ(descricoes[3], QStringLiteral("Recebimento"));
    EXPECT_EQ(Textos(doc, QStringLiteral("dtaMovimento"))[2], QStringLiteral("31/05/2020 23:59"));
    EXPECT_EQ(Textos(doc, QStringLiteral("Periodo")),
              QStringList{QStringLiteral("PERÍODO DE 01/05/2020 A 31/05/2020")});
}

// One type counts its tree; type 493 asks for the addressee and filters on
// it; refusals print nothing and the dialog stays open.
TEST_F(RelatorioMovimentacoesTest, TipoDestinatarioERecusas) {
    Movimento(127, 493, QStringLiteral("Carga ao advogado"), "2020-05-04T10:00:00", 1);
    Movimento(128, 493, QStringLiteral("Vista ao MP"), "2020-05-05T10:00:00", 3);
    auto dialogo = Abrir();
    dialogo->inttipomovimentocnj->setText(QStringLiteral("493"));
    dialogo->inttipomovimentocnjExit();
    EXPECT_EQ(dialogo->lblSetor->text(), QStringLiteral("Destinatário"));
    dialogo->btnImprimir->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Escolha o destinatário.")});
    EXPECT_TRUE(documentos.empty());

    mensagens.Limpar();
    dialogo->DataFinal->setText(QStringLiteral("01/04/2020"));
    dialogo->btnImprimir->click();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A data inicial NÃO pode ser maior que a data final.")});
    EXPECT_TRUE(documentos.empty());

    mensagens.Limpar();
    dialogo->DataFinal->setText(QStringLiteral("31/05/2020"));
    dialogo->intDestinatarioId->SetLookupValue(QStringLiteral("3"));
    dialogo->btnImprimir->click();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("intProcessoId")),
              QStringList{QStringLiteral("128")});
    EXPECT_TRUE(dialogo->isVisible());

    // A code the tree does not know matches nothing, never everything.
    FiltroMovimentosVara nenhum = dialogo->Filtro();
    nenhum.tipoMovimento = 987654;
    nenhum.destinatario.reset();
    TFormRelatorioMovimentoVaraAgrupado relatorio;
    relatorio.Preparar(nenhum);
    EXPECT_EQ(relatorio.sqlPrincipal.RecordCount(), 0);
}

// Opened for a registry office that has a court: the court is fixed.
TEST_F(RelatorioMovimentacoesTest, VaraDoCartorioFixa) {
    auto dialogo = Abrir(1);
    EXPECT_FALSE(dialogo->ChkVara->isChecked());
    EXPECT_FALSE(dialogo->ChkVara->isEnabled());
    EXPECT_FALSE(dialogo->intVaraId->isEnabled());
    EXPECT_EQ(dialogo->intVaraId->LookupValue(), QStringLiteral("1"));
    auto livre = Abrir(0);
    EXPECT_TRUE(livre->ChkVara->isChecked());
    EXPECT_TRUE(livre->ChkVara->isEnabled());
}

// The remittance reports of the 1st office: a case remitted to the police
// station and back is not listed; one remitted again is, with the sector's
// caption; the appeal court's report lists its own sector's remittances.
TEST_F(RelatorioMovimentacoesTest, RemessasDelegaciaETribunal) {
    sessao->NomeSetor = QStringLiteral("Cartório do 1º Ofício - 1ª Vara Cível");
    const auto remeter = [this](int processo, int destino, const char* data) {
        Query q(Admin(),
                QStringLiteral(
                    "select fnGravarMovimento(2101, :p, 123, 'Remetidos os autos.' || chr(13) ||"
                    " chr(10) || 'Com ofício.', 3, 2, :d, p_dtaMovimento => :data)"));
        q.ParamByName("p") = processo;
        q.ParamByName("d") = destino;
        q.ParamByName("data") = QDateTime::fromString(QString::fromUtf8(data), Qt::ISODate);
        q.Open();
    };
    remeter(127, 320, "2020-05-02T09:00:00");
    Movimento(127, 132, QStringLiteral("Recebidos."), "2020-05-10T09:00:00");
    remeter(127, 320, "2020-05-15T00:00:00");
    remeter(128, 315, "2020-05-20T14:30:15");
    const QDate inicio(2020, 5, 1), fim(2020, 5, 31);

    TFormRelatorioRemessaProcessosDelegacia delegacia;
    delegacia.Preparar(inicio, fim);
    const relatorio::Documento doc = delegacia.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("intprocessoid")), QStringList{QStringLiteral("127")});
    EXPECT_EQ(Textos(doc, QStringLiteral("dtaremessa")), QStringList{QStringLiteral("15/05/2020")});
    EXPECT_EQ(Textos(doc, QStringLiteral("qrlMovimento")),
              QStringList{QStringLiteral("Remetidos os autos. Com ofício.")});
    EXPECT_EQ(Textos(doc, QStringLiteral("Secretaria")),
              QStringList{QStringLiteral("Secretaria: Cartório do 1º Ofício - 1ª Vara Cível")});
    EXPECT_EQ(Textos(doc, QStringLiteral("Periodo")),
              QStringList{QStringLiteral("Período de 01/05/2020 a 31/05/2020")});

    TFormRelatorioRemessaProcessosTribunal tribunal;
    tribunal.Preparar(inicio, fim);
    const relatorio::Documento docTribunal = tribunal.Gerar();
    EXPECT_EQ(Textos(docTribunal, QStringLiteral("intprocessoid")),
              QStringList{QStringLiteral("128")});
    EXPECT_EQ(Textos(docTribunal, QStringLiteral("dtaremessa")),
              QStringList{QStringLiteral("20/05/2020 14:30")});
}

// The court's active cases: a sector or "Todos os setores" (sector 0, every
// sector, with each case's sector in the last column); neither is refused.
TEST_F(RelatorioMovimentacoesTest, AtivosDaVaraPorSetor) {
    Movimento(127, 123, QStringLiteral("Remessa"), "2020-05-04T10:00:00");
    ExecutarAdmin(
        QStringLiteral("update tblMovimento set intSetorOrigemId = 2, intSetorDestinoId = 4"
                       " where intProcessoId = 127"));
    Movimento(127, 132, QStringLiteral("Recebimento"), "2020-05-05T10:00:00");
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intSetorId = 4 where intProcessoId = 127"));
    TFormSelecionarSetor dialogo(janela.get());
    dialogo.Mostrar = [this](TFormRelatorioBasico& r) {
        documentos.push_back(r.Gerar());
        colunas.push_back(Coluna(r, "strSetor"));
        colunas.push_back(Coluna(r, "intProcessoId"));
    };
    dialogo.show();
    dialogo.btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Escolha um setor ou marque todos.")});
    EXPECT_TRUE(documentos.empty());
    dialogo.chkTodosSetores->setChecked(true);
    dialogo.btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u);
    const QStringList setores = colunas[0];
    const QStringList processos = colunas[1];
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("intprocessoid")).size(), processos.size());
    ASSERT_EQ(processos.size(), setores.size());
    const qsizetype linha = processos.indexOf(QStringLiteral("127"));
    ASSERT_GE(linha, 0);
    EXPECT_EQ(setores[linha], QStringLiteral("Gabinete do Juiz"));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("lblSetor")),
              QStringList{QStringLiteral("Vara: 1ª Vara Cível")});

    dialogo.TipoRelatorio = 2;
    dialogo.chkTodosSetores->setChecked(false);
    // The list offers the registry offices' sectors.
    dialogo.intSetorId->SetLookupValue(QStringLiteral("2"));
    dialogo.btnImprimirClick();
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_EQ(Textos(documentos[1], QStringLiteral("QRDBSetorVara")),
              QStringList{QStringLiteral("Cartório do 1º Ofício - 1ª Vara Cível")});
}

// Idle cases: those of the court idle at least the days asked, longest first.
TEST_F(RelatorioMovimentacoesTest, ProcessosParados) {
    ExecutarAdmin(QStringLiteral(
        "select fnGravarMovimento(2101, 127, 11383, 'x', 3, p_dtaMovimento => current_date - 20)"));
    ExecutarAdmin(QStringLiteral(
        "select fnGravarMovimento(2101, 128, 11383, 'x', 3, p_dtaMovimento => current_date - 5)"));
    TFormRelatorioProcessosParadosNaSecretaria relatorio;
    relatorio.Preparar(1, 6);
    const relatorio::Documento doc = relatorio.Gerar();
    const QStringList processos = Textos(doc, QStringLiteral("intProcessoId"));
    const QStringList dias = Textos(doc, QStringLiteral("DiasParados"));
    ASSERT_EQ(processos.size(), dias.size());
    EXPECT_FALSE(processos.contains(QStringLiteral("128")));
    const qsizetype linha = processos.indexOf(QStringLiteral("127"));
    ASSERT_GE(linha, 0);
    EXPECT_EQ(dias[linha], QStringLiteral("20"));
    QList<int> numeros;
    for (const QString& d : dias) numeros << d.toInt();
    EXPECT_TRUE(std::is_sorted(numeros.rbegin(), numeros.rend()));
}

// Carga and vista: a carga then a return is not listed, two cargas list the
// case once, dated by the later; the file reads back field by field through
// a strict reader, with ';', '"', a line break, accents and no formula; no
// rows, no file.
TEST_F(RelatorioMovimentacoesTest, CargaVistaEArquivo) {
    sessao->NomeSetor = QStringLiteral("Cartório; \"1º\" Ofício");
    Movimento(127, 493, QStringLiteral("Carga"), "2020-05-02T09:00:00", 1);
    Movimento(127, 132, QStringLiteral("Devolvido"), "2020-05-05T09:00:00");
    Movimento(128, 493, QStringLiteral("Primeira"), "2020-05-03T09:00:00", 3);
    Movimento(128, 493, QStringLiteral("=1+1; \"urgente\"\r\nAção possessória"),
              "2020-05-06T09:00:00", 3);
    QTemporaryDir pasta;
    EscolhaArquivoRoteiro escolha;
    escolha.resposta = pasta.filePath(QStringLiteral("carga"));
    TformSelecaoProcessoCargaVista dialogo(janela.get());
    dialogo.Mostrar = [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); };
    dialogo.show();
    dialogo.DataInicial->setText(QStringLiteral("01/05/2020"));
    dialogo.DataFinal->setText(QStringLiteral("31/05/2020"));
    dialogo.chkExportarExcel->setChecked(true);
    dialogo.btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("intProcessoId")),
              QStringList{QStringLiteral("128")});
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("dtaMovimento")),
              QStringList{QStringLiteral("06/05/2020")});
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("CargaAo")),
              QStringList{QStringLiteral("Carga ao(a) Ministério Público")});
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Arquivo gerado com sucesso.")});

    QFile arquivo(pasta.filePath(QStringLiteral("carga.csv")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray bytes = arquivo.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const auto registros = LerCsvEstrito(QString::fromUtf8(bytes.mid(3)));
    ASSERT_TRUE(registros.has_value());
    ASSERT_EQ(registros->size(), 2);
    EXPECT_EQ((*registros)[0].size(), 10);
    const QStringList linha = (*registros)[1];
    ASSERT_EQ(linha.size(), 10);
    EXPECT_EQ(linha[0], QStringLiteral("Cartório; \"1º\" Ofício"));
    EXPECT_EQ(linha[1], QStringLiteral("06/05/2020"));
    EXPECT_EQ(linha[3], QStringLiteral("128"));
    EXPECT_EQ(linha[8], QStringLiteral("'=1+1; \"urgente\"\r\nAção possessória"));
    EXPECT_EQ(linha[9], QString());

    // Nothing out in April: an empty report and no file.
    mensagens.Limpar();
    arquivo.close();
    arquivo.remove();
    dialogo.DataInicial->setText(QStringLiteral("01/04/2020"));
    dialogo.DataFinal->setText(QStringLiteral("30/04/2020"));
    dialogo.btnImprimirClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("carga.csv"))));
}

// The reception reports of the accounting office's menu, for its sector
// (2): a send from the judge's office of 20/05 received on 02/06 stays "not
// received" for May; both reports agree, the relation prints the case once
// with all its parties; no sector and no "Todos" is refused.
TEST_F(RelatorioMovimentacoesTest, RecebimentosQuantitativoERelacao) {
    ExecutarAdmin(QStringLiteral(
        "select fnGravarMovimento(2101, 127, 123, 'Remessa', 4, 4, 2, p_dtaMovimento => '2020-05-20 10:00');"
        "select fnGravarMovimento(2101, 127, 132, 'Recebimento', 3, 4, 2, p_dtaMovimento => '2020-06-02 10:00')"));
    EntrarComoPapel(QStringLiteral("rolContadoria"));
    sessao->NomeSetor = QStringLiteral("Cartório do 1º Ofício - 1ª Vara Cível");
    TFormSelecionaDataProtocolo dialogo(janela.get());
    dialogo.Mostrar = [this](TFormRelatorioBasico& r) {
        documentos.push_back(r.Gerar());
        colunas.push_back(r.sqlPrincipal.FieldCount() > 5 ? Coluna(r, "strParte") : QStringList());
    };
    dialogo.show();
    dialogo.dtaInicial->setText(QStringLiteral("01/05/2020"));
    dialogo.dtaFinal->setText(QStringLiteral("31/05/2020"));
    dialogo.btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("O setor de origem deve ser informado")});
    dialogo.chkTodosSetores->setChecked(true);
    dialogo.rgStatusRecebimento[1]->click();
    EXPECT_EQ(dialogo.lblPeriodo->text(), QStringLiteral("Período de Envio"));
    dialogo.btnImprimirClick();
    dialogo.TipoRelatorio = 2;
    dialogo.btnImprimirClick();
    dialogo.rgStatusRecebimento[0]->click();
    dialogo.btnImprimirClick();
    ASSERT_EQ(documentos.size(), 3u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("qtd")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("lblStatus")),
              QStringList{QStringLiteral("Somente processos não recebidos")});
    EXPECT_EQ(Textos(documentos[1], QStringLiteral("intProcessoId")),
              QStringList{QStringLiteral("127")});
    const QStringList partes = colunas[1];
    ASSERT_EQ(partes.size(), 1);
    EXPECT_EQ(partes[0].count(u'\n'), 1) << partes[0].toStdString();
    EXPECT_EQ(Textos(documentos[1], QStringLiteral("strParte")).size(), 2);
    EXPECT_TRUE(Textos(documentos[2], QStringLiteral("intProcessoId")).isEmpty());
}

}  // namespace
