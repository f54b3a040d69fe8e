-- The report generator's table map of the demonstration district: the case
-- first (the principal table of every report that uses it), its
-- distributions and their courts, its class, its movements, and its parties
-- through the hidden link table. Keys are the id plus the district, so the
-- tables that carry intMunicipioComarcaId match it in their joins.
update tblConfig set strXMLTabelasGeradorRelatorio = $mapa$<?xml version="1.0" encoding="UTF-8"?>
<mapa>
 <tables>
  <table name="tblProcesso" alias="p" visibility="show" title="Processo">
   <fields>
    <field name="intProcessoId" type="integer" ispk="true" title="Código" visibility="hide"/>
    <field name="intMunicipioComarcaId" type="integer" visibility="hide"/>
    <field name="strNumeroUnico" type="string" size="25" title="Número único"/>
    <field name="dtaAbertura" type="datetime" size="19" title="Data de abertura"/>
    <field name="bolSegredoJustica" type="boolean" size="3" title="Segredo de justiça" visibility="hide"/>
    <field name="intClasseCNJId" type="integer" visibility="hide"/>
    <field name="strParteAtiva" type="string" size="40" title="Parte ativa"/>
    <field name="strPartePassiva" type="string" size="40" title="Parte passiva"/>
   </fields>
   <joins>
    <join table="tblDistribuicao" field="intProcessoId"/>
    <join table="tblClasseCNJ" field="intClasseCNJId"/>
    <join table="tblMovimento" field="intProcessoId"/>
    <join table="tblProcessoParte" field="intProcessoId"/>
   </joins>
  </table>
  <table name="tblDistribuicao" alias="d" visibility="show" title="Distribuição">
   <fields>
    <field name="intDistribuicaoId" type="integer" ispk="true" visibility="hide"/>
    <field name="intMunicipioComarcaId" type="integer" visibility="hide"/>
    <field name="intProcessoId" type="integer" visibility="hide"/>
    <field name="dtaDistribuicao" type="datetime" size="19" title="Data da distribuição"/>
    <field name="intVaraId" type="integer" visibility="hide"/>
    <field name="bolDistribuicaoOuRedistribuicao" type="string" size="3" title="Distribuição (D) ou redistribuição (R)"/>
   </fields>
   <joins>
    <join table="tblProcesso" field="intProcessoId"/>
    <join table="tblVara" field="intVaraId"/>
   </joins>
  </table>
  <table name="tblVara" alias="v" visibility="show" title="Vara">
   <fields>
    <field name="intVaraId" type="integer" ispk="true" visibility="hide"/>
    <field name="intMunicipioComarcaId" type="integer" visibility="hide"/>
    <field name="strVara" type="string" size="40" title="Vara"/>
   </fields>
   <joins><join table="tblDistribuicao" field="intVaraId"/></joins>
  </table>
  <table name="tblClasseCNJ" alias="c" visibility="show" title="Classe">
   <fields>
    <field name="intClasseCNJId" type="integer" ispk="true" visibility="hide"/>
    <field name="strClasseCNJ" type="string" size="40" title="Classe"/>
    <field name="strSigla" type="string" size="10" title="Sigla da classe"/>
   </fields>
   <joins><join table="tblProcesso" field="intClasseCNJId"/></joins>
  </table>
  <table name="tblMovimento" alias="mv" visibility="show" title="Movimentos">
   <fields>
    <field name="intMovimentoId" type="integer" ispk="true" visibility="hide"/>
    <field name="intMunicipioComarcaId" type="integer" visibility="hide"/>
    <field name="intProcessoId" type="integer" visibility="hide"/>
    <field name="dtaMovimento" type="datetime" size="19" title="Data do movimento"/>
    <field name="strMovimento" type="string" size="60" title="Movimento"/>
   </fields>
   <joins><join table="tblProcesso" field="intProcessoId"/></joins>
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
  <table name="tblParte" alias="pa" visibility="show" title="Partes">
   <fields>
    <field name="intParteId" type="integer" ispk="true" visibility="hide"/>
    <field name="strParte" type="string" size="40" title="Nome da parte"/>
   </fields>
   <joins><join table="tblProcessoParte" field="intParteId"/></joins>
  </table>
 </tables>
</mapa>$mapa$
 where intMunicipioId = 2101;
