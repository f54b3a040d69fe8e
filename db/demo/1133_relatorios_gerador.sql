-- Three stored reports of the generator over the demonstration district's
-- table map: the registry office clerk's own list of cases; the
-- administrator's distributions by court, shared with the magistrate's
-- profile to use only; and the administrator's movements list, shared with
-- the registry office's profile, which may change it. Fixed ids, far above
-- the ids the server gives, so that the tests can tell them apart.

insert into tblRelatorioGerador
    (intRelatorioId, intUsuarioId, intPerfilId, intUsuarioId_alteracao, strTitulo,
     strLogUsuarioInc, strLogHostnameInc, strXML)
overriding system value values
(98000, 3, 4, 3, 'Processos do cartório por número', 'escrivao', 'demonstração',
$x$<?xml version="1.0"?>
<relatorio title="Processos do cartório por número" filtrocomarca="true" tabular="true" orientacao="retrato">
 <tables>
  <tabela nome="tblProcesso"/>
 </tables>
 <principal height="21">
  <campos>
   <campo fontbold="false" fontitalic="false" table="tblProcesso" field="strNumeroUnico" title="Número único" left="5" top="0" width="200" fontname="Arial" fontsize="10"/>
   <campo fontbold="false" fontitalic="false" table="tblProcesso" field="dtaAbertura" title="Data de abertura" left="210" top="0" width="160" fontname="Arial" fontsize="10"/>
   <campo fontbold="false" fontitalic="false" table="tblProcesso" field="strParteAtiva" title="Parte ativa" left="375" top="0" width="355" fontname="Arial" fontsize="10"/>
  </campos>
  <labels/>
 </principal>
 <grupos>
  <grupo type="header" height="45" groupby="">
   <campos/>
   <labels/>
  </grupo>
 </grupos>
 <filtros/>
 <ordenacao>
  <ordem table="tblProcesso" field="strNumeroUnico" dir="ASC"/>
 </ordenacao>
</relatorio>$x$),
(98001, 1, 11, 1, 'Distribuições por vara', 'admin', 'demonstração',
$x$<?xml version="1.0"?>
<relatorio title="Distribuições por vara" filtrocomarca="true" tabular="false" orientacao="retrato">
 <tables>
  <tabela nome="tblProcesso"/>
  <tabela nome="tblDistribuicao"/>
  <tabela nome="tblVara"/>
 </tables>
 <principal height="21">
  <campos>
   <campo fontbold="false" fontitalic="false" table="tblProcesso" field="strNumeroUnico" title="Número único" left="20" top="0" width="200" fontname="Arial" fontsize="10"/>
   <campo fontbold="false" fontitalic="false" table="tblDistribuicao" field="dtaDistribuicao" title="Data da distribuição" left="230" top="0" width="160" fontname="Arial" fontsize="10"/>
  </campos>
  <labels/>
 </principal>
 <grupos>
  <grupo type="header" height="21" groupby="strVara" groupbytable="tblVara">
   <campos>
    <campo fontbold="true" fontitalic="false" table="tblVara" field="strVara" title="Vara" left="5" top="0" width="400" fontname="Arial" fontsize="10"/>
   </campos>
   <labels/>
  </grupo>
  <grupo type="footer" height="21" groupby="strVara" groupbytable="tblVara">
   <campos>
    <campo fontbold="false" fontitalic="false" type="count" table="tblProcesso" field="strNumeroUnico" title="Distribuições" left="20" top="0" width="200" fontname="Arial" fontsize="10"/>
   </campos>
   <labels/>
  </grupo>
 </grupos>
 <filtros/>
 <ordenacao>
  <ordem table="tblDistribuicao" field="dtaDistribuicao" dir="DESC"/>
 </ordenacao>
</relatorio>$x$),
(98002, 1, 11, 1, 'Movimentos dos processos', 'admin', 'demonstração',
$x$<?xml version="1.0"?>
<relatorio title="Movimentos dos processos" filtrocomarca="true" tabular="true" orientacao="paisagem">
 <tables>
  <tabela nome="tblProcesso"/>
  <tabela nome="tblMovimento"/>
 </tables>
 <principal height="21">
  <campos>
   <campo fontbold="false" fontitalic="false" table="tblProcesso" field="strNumeroUnico" title="Número único" left="5" top="0" width="200" fontname="Arial" fontsize="10"/>
   <campo fontbold="false" fontitalic="false" table="tblMovimento" field="dtaMovimento" title="Data do movimento" left="210" top="0" width="160" fontname="Arial" fontsize="10"/>
   <campo fontbold="false" fontitalic="false" table="tblMovimento" field="strMovimento" title="Movimento" left="375" top="0" width="680" fontname="Arial" fontsize="10"/>
  </campos>
  <labels/>
 </principal>
 <grupos>
  <grupo type="header" height="45" groupby="">
   <campos/>
   <labels/>
  </grupo>
 </grupos>
 <filtros>
  <filtro type="like" table="tblMovimento" field="strMovimento" position="Contem" connector="AND" connect="false" lazy="true" negative="false"/>
 </filtros>
 <ordenacao>
  <ordem table="tblMovimento" field="dtaMovimento" dir="DESC"/>
 </ordenacao>
</relatorio>$x$)
on conflict do nothing;

insert into tblRelatorioGeradorPerfil (intRelatorioId, intPerfilId, bolPodeAlterar) values
    (98001, 1, 'N'),
    (98002, 4, 'S')
on conflict do nothing;
