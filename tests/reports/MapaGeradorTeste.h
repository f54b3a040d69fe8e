/*
 * Fixtures shared by the tests of the report generator: an XML map, a cleanup statement and three
 * builders. GeradorDeTeste returns a generator with a session configured and a map already read.
 * Colocar then works on a viewer, looking up a field in that viewer's generator and handing a new
 * label to one of its bands. Escolha needs neither of them and only fills a filter choice from its
 * arguments.
 */
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "reports/DesenhoGerador.h"
#include "reports/GeradorRelatorio.h"

// A small table map over the real schema: the case first, its distribution
// and court (the court only through the distribution), its class, and the
// parties through the hidden link table.
inline const char* const kMapaGeradorTeste = R"(<?xml version="1.0"?>
<mapa><tables>
  <table name="tblProcesso" alias="p" visibility="show" title="Processo">
    <fields>
      <field name="intProcessoId" type="integer" ispk="true" title="Id"/>
      <field name="intMunicipioComarcaId" type="integer" visibility="hide"/>
      <field name="strNumeroUnico" type="string" size="25" title="Número"/>
      <field name="bolSegredoJustica" type="boolean" title="Segredo"/>
      <field name="dtaAbertura" type="datetime" title="Abertura"/>
      <field name="intClasseCNJId" type="integer" title="Classe"/>
    </fields>
    <joins>
      <join table="tblDistribuicao" field="intProcessoId"/>
      <join table="tblProcessoParte" field="intProcessoId"/>
      <join table="tblClasseCNJ" field="intClasseCNJId"/>
    </joins>
  </table>
  <table name="tblDistribuicao" alias="d" visibility="show" title="Distribuição">
    <fields>
      <field name="intDistribuicaoId" type="integer" ispk="true"/>
      <field name="intProcessoId" type="integer"/>
      <field name="intMunicipioComarcaId" type="integer" visibility="hide"/>
      <field name="dtaDistribuicao" type="datetime" title="Data"/>
      <field name="intVaraId" type="integer"/>
    </fields>
    <joins>
      <join table="tblProcesso" field="intProcessoId"/>
      <join table="tblVara" field="intVaraId"/>
    </joins>
  </table>
  <table name="tblVara" alias="v" visibility="show" title="Vara">
    <fields>
      <field name="intVaraId" type="integer" ispk="true"/>
      <field name="intMunicipioComarcaId" type="integer" visibility="hide"/>
      <field name="strVara" title="Vara"/>
    </fields>
    <joins><join table="tblDistribuicao" field="intVaraId"/></joins>
  </table>
  <table name="tblClasseCNJ" alias="c" visibility="show" title="Classe">
    <fields>
      <field name="intClasseCNJId" type="integer" ispk="true"/>
      <field name="strClasseCNJ" title="Classe"/>
    </fields>
    <joins><join table="tblProcesso" field="intClasseCNJId"/></joins>
  </table>
  <table name="tblProcessoParte" alias="pp">
    <fields>
      <field name="intProcessoParteId" type="integer" ispk="true"/>
      <field name="intMunicipioComarcaId" type="integer"/>
      <field name="intProcessoId" type="integer"/>
      <field name="intParteId" type="integer"/>
    </fields>
    <joins>
      <join table="tblProcesso" field="intProcessoId"/>
      <join table="tblParte" field="intParteId"/>
    </joins>
  </table>
  <table name="tblParte" alias="pa" visibility="show" title="Parte">
    <fields>
      <field name="intParteId" type="integer" ispk="true"/>
      <field name="strParte" title="Nome da parte"/>
    </fields>
    <joins><join table="tblProcessoParte" field="intParteId"/></joins>
  </table>
</tables></mapa>)";

// The demonstration's stored reports (db/demo) take ids from 98000. The
// suites whose cases look at every stored report and share begin without
// them: the statement their fixtures run as administrator first.
inline const char* const kSemRelatoriosDemonstracao =
    "delete from tblRelatorioGerador where intRelatorioId >= 98000";

// A generator over the test map for the session district 2101.
inline std::unique_ptr<TGerador> GeradorDeTeste(
    const QString& mapa = QString::fromUtf8(kMapaGeradorTeste)) {
    auto g = std::make_unique<TGerador>();
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new one goes in at its declared place, not simply at the end.
    g->Configurar({.intUsuarioId = 5,
                   .intPerfilId = 4,
                   .login = QStringLiteral("juiz"),
                   .intComarcaId = 2101});
    // An empty result means the map was read; otherwise it holds the error text. A test that needs
    // other tables passes its own XML in place of the default map.
    const auto falha = g->LerMapa(mapa);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. A map that fails to load therefore marks the test as failed, but
    // the generator is still returned and the test goes on.
    EXPECT_FALSE(falha.has_value()) << (falha ? falha->toStdString() : std::string());
    return g;
}

// Places the column "tabela.coluna" on the principal band.
inline TGLabel& Colocar(TGViewer& r, const char* qualificado, TGBand* banda = nullptr) {
    // The name must be one this viewer's generator knows, since the label's title is read through
    // the pointer found here. The label refers to the generator's own field, not to a copy.
    TGField* c = r.gerador.CampoPorNomeQualificado(QString::fromUtf8(qualificado));
    EXPECT_NE(c, nullptr) << qualificado;
    auto l = std::make_unique<TGLabel>();
    l->campo = c;
    l->titulo = c->titulo;
    // Without a band the label goes to the principal one, which the viewer must then already have.
    // Ownership moves to the band, so l is empty afterwards and the caller works through the
    // returned reference, for instance to change the title.
    return (banda ? *banda : *r.principal).AdicionarCampo(std::move(l));
}

// A choice of the filter-kind dialog; asked values are also required.
inline desenho_gerador::EscolhaFiltroGerador Escolha(desenho_gerador::TipoFiltroGerador tipo,
                                                     bool solicitar = false,
                                                     const QString& valor = {},
                                                     const QString& valor2 = {},
                                                     const QString& arquivo = {}) {
    desenho_gerador::EscolhaFiltroGerador e;
    e.tipo = tipo;
    // One argument drives both flags: true gives an asked and required filter, false gives
    // neither. For a value that is asked but optional, change obrigatorio on the returned choice.
    e.solicitar = e.obrigatorio = solicitar;
    // Values left out stay null strings: with "10" as the only value, valor is "10" while valor2
    // and arquivo are null. No check is made that the values suit the kind.
    e.valor = valor;
    e.valor2 = valor2;
    e.arquivo = arquivo;
    return e;
}
