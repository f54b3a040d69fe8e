-- Exceptional periods of Vila Quiraz, long closed: January 2021, when the
-- district received cases without the system and registers them now with
-- their own dates ('P'); June 2021, open for updates of closed records
-- only ('A'); and the first half of February 2021, when the criminal court,
-- which the distribution sector serves from outside, was closed.
insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, strMotivo, chrTipo)
select 2101, timestamp '2021-01-04', timestamp '2021-01-29', v.strMotivo, v.chrTipo
  from (values ('Sistema fora do ar: cadastro posterior dos processos recebidos', 'P')) v (strMotivo, chrTipo)
 where not exists (select from tblPeriodoExcepcional pe where pe.intMunicipioComarcaId = 2101 and pe.chrTipo = 'P');
insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, strMotivo, chrTipo)
select 2101, timestamp '2021-06-01', timestamp '2021-06-30', 'Correição: atualização cadastral de processos arquivados',
       'A'
 where not exists (select from tblPeriodoExcepcional pe where pe.intMunicipioComarcaId = 2101 and pe.chrTipo = 'A');
insert into tblPeriodoExcepcionalVara (intMunicipioComarcaId, intVaraId, dtaInicio, dtaTermino, strMotivo)
select 2101, 2, timestamp '2021-02-01', timestamp '2021-02-15', 'Mudança de prédio da vara'
 where not exists (select from tblPeriodoExcepcionalVara pv where pv.intMunicipioComarcaId = 2101 and pv.intVaraId = 2);
