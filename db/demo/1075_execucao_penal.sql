-- The penal-execution court of Vila Quiraz: its reference lists, three
-- convicts (57, 96101 and 123456), four execution cases of both origins,
-- archived and running, with their movements, articles, appended cases and
-- sentence calculations, and the login execucao (password lumora) with two
-- profiles in the court's sector 9610: the penal-execution menu
-- (perfil_execucao, "rolVEC") and its consultation (perfil_consulta_execucao,
-- "rolConsultaVEC"); the logon offers the choice.
--   96101 "57.1"        convict 57, origin case 123 of the district, running,
--                       provisional execution, in prison; 96102 and 96103
--                       appended to it
--   96102 "123/2009-A"  convict 123456, of another origin (a unique number of
--                       another state), archived
--   96103 "123456.1"    convict 123456, of another origin (old number 45/2008),
--                       running
--   96104 "123/2009-B"  convict 96101, of another origin, pending activation

-- ---------------------------------------------------------------- reference lists

insert into tblCrime (intCrimeId, strCrime) values
    (1, 'ROUBO'), (2, 'FURTO QUALIFICADO'), (3, 'TRÁFICO DE DROGAS'), (4, 'HOMICÍDIO SIMPLES')
on conflict do nothing;

insert into tblRegimePena (intRegimePenaId, strRegimePena) values
    (1, 'FECHADO'), (2, 'SEMIABERTO'), (3, 'ABERTO')
on conflict do nothing;

insert into tblApenadoStatus (intApenadoStatusId, strApenadoStatus) values
    (1, 'PRESO'), (2, 'FORAGIDO'), (4, 'EM LIBERDADE'), (6, 'LIVRAMENTO CONDICIONAL')
on conflict do nothing;

insert into tblProcessoVECStatus (intProcessoVECStatusId, strProcessoVECStatus, bolStatusFinalizacao) values
    (1, 'ATIVO', 'N'), (2, 'ARQUIVADO', 'S'), (3, 'EM EXTINÇÃO', 'N'), (4, 'PENDENTE DE ATIVAÇÃO', 'N')
on conflict do nothing;

insert into tblLocalCumprimentoPena (intLocalCumprimentoPenaId, strLocalCumprimentoPena, intMunicipioId) values
    (1, 'PENITENCIÁRIA REGIONAL DE VILA QUIRAZ', 2101), (2, 'CASA DO ALBERGADO', 2101)
on conflict do nothing;

insert into tblTipoMovimentacaoVEC (intTipoMovimentacaoVECId, strTipoMovimentacaoVEC, bolForagido, bolCapturado,
                                    bolRemicao, bolRegimePena, bolPeriodo, bolApenado, bolLocal, bolData) values
    (1, 'FUGA', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N'),
    (2, 'RECAPTURA', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N'),
    (3, 'REMIÇÃO', 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N'),
    (4, 'PROGRESSÃO DE REGIME', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N'),
    (7, 'SAÍDA TEMPORÁRIA', 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N'),
    (9, 'JUNTADA DE GUIA DE RECOLHIMENTO', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N')
on conflict do nothing;

insert into tblTipoApensoVEC (intTipoApensoVECId, strTipoApensoVEC) values
    (1, 'UNIFICAÇÃO DE PENAS'), (2, 'CONEXÃO'), (3, 'INCIDENTE DE EXECUÇÃO')
on conflict do nothing;

-- ---------------------------------------------------------------- the sentenced parties

insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioId, intMunicipioComarcaId) values
    (96101, 'JOSÉ APARECIDO NUNES', 1, 2101, 2101),
    (96102, 'MARCOS ANTÔNIO DE SOUZA', 1, 2101, 2101),
    (96103, 'FRANCISCO DAS CHAGAS LIMA', 1, 2101, 2101)
on conflict do nothing;

insert into tblParteFisica (intParteId, strPai, strMae, dtaNascimento, bolSexo, intMunicipioComarcaId)
select v.parte, v.pai, v.mae, v.nascimento::timestamp, 'M', 2101
  from (values
    (96101, 'ANTÔNIO NUNES', 'MARIA APARECIDA NUNES', '1985-03-14'),
    (96102, 'JOÃO DE SOUZA', 'TEREZA DE SOUZA', '1979-11-02'),
    (96103, 'RAIMUNDO LIMA', 'FRANCISCA DAS CHAGAS', '1990-07-21')) as v(parte, pai, mae, nascimento)
 where not exists (select from tblParteFisica f where f.intParteId = v.parte);

insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, strPai, strMae, dtaDataNascimento, strVulgo,
                        bolSexo, bolEscolaridade, bolEstadoCivil, intApenadoStatusId, intRegimePenaId,
                        intLocalCumprimentoPenaId, dtaInicioPena, dtaTerminoPena, intPenaAno, intPenaMes, intPenaDia,
                        dtaSoltura) values
    (57, 2101, 'JOSÉ APARECIDO NUNES', 'ANTÔNIO NUNES', 'MARIA APARECIDA NUNES', '1985-03-14', 'ZÉ DO PONTO',
     'M', 'EF', 'S', 1, 1, 1, '2020-01-10', '2022-05-05', 2, 3, 25, '2022-05-05'),
    (123456, 2101, 'MARCOS ANTÔNIO DE SOUZA', 'JOÃO DE SOUZA', 'TEREZA DE SOUZA', '1979-11-02', 'MARQUINHO',
     'M', 'EM', 'C', 4, 3, 2, '2009-05-01', '2012-05-01', 3, 0, 0, '2012-05-01'),
    (96101, 2101, 'FRANCISCO DAS CHAGAS LIMA', 'RAIMUNDO LIMA', 'FRANCISCA DAS CHAGAS', '1990-07-21', null,
     'M', 'NI', 'N', 2, 2, 1, null, null, 1, 6, 0, null)
on conflict do nothing;

-- ---------------------------------------------------------------- the execution cases

insert into tblProcessoVEC (intProcessoVECId, intMunicipioComarcaId, strNumeroProcessoVEC, dtaProcessoVEC, intApenadoId,
                            intSeqApenado, intParteId, strVulgo, intCrimeId, intRegimePenaId, intProcessoVECStatusId,
                            intPenaAno, intPenaMes, intPenaDia, dtaInicioPena, dtaTerminoPena, dtaSoltura,
                            bolExecucaoProvisoria, bolPreso, bolMedidaSegurancaTratamentoAmbulatorial,
                            bolPenaAlternativaServicos, strPredio, strSala, strEstante, strPrateleira, strCaixa,
                            strObservacao, intMunicipioOutraOrigemId, strVaraOutraOrigem) values
    (96101, 2101, '57.1', '2020-01-15 10:00', 57, 1, 96101, 'ZÉ DO PONTO', 1, 1, 1, 2, 3, 25,
     '2020-01-10', '2022-05-05', '2022-05-05', 'S', 'S', 'N', 'N', 'FÓRUM', 'SALA 3', 'E1', 'P2', 'CX 10',
     'Execução provisória da pena.', null, null),
    (96102, 2101, '123/2009-A', '2009-05-04 09:00', 123456, null, 96102, 'MARQUINHO', 2, 3, 2, 3, 0, 0,
     '2009-05-01', '2012-05-01', '2012-05-01', 'N', 'N', 'N', 'S', 'ARQUIVO', null, null, null, 'CX 200',
     null, 2102, 'VARA ÚNICA'),
    (96103, 2101, '123456.1', '2023-03-01 08:30', 123456, 1, 96102, 'MARQUINHO', 3, 2, 1, 1, 0, 0,
     '2023-03-01', '2024-02-29', '2024-02-29', 'N', 'S', 'S', 'N', 'FÓRUM', 'SALA 3', 'E2', null, null,
     null, 2102, '2ª VARA CRIMINAL'),
    (96104, 2101, '123/2009-B', '2009-06-10 14:00', 96101, null, 96103, null, 4, 2, 4, 1, 6, 0,
     null, null, null, 'N', 'N', 'N', 'N', null, null, null, null, null, null, 2101, 'VARA CRIMINAL')
on conflict do nothing;

insert into tblProcessoRelacionadoVEC (intProcessoRelacionadoVECId, intMunicipioComarcaId, intProcessoVECPrincipalId,
                                       intProcessoId, strProcessoOutraOrigem, intMunicipioOutraOrigemId,
                                       strVaraOutraOrigem, intPenaAno, intPenaMes, intPenaDia,
                                       intProcessoVECUnificadoId) values
    (96101, 2101, 96101, 123, null, null, null, 2, 3, 25, null),
    (96102, 2101, 96102, null, '0001234-56.2009.8.06.0001', 2102, 'VARA ÚNICA', 3, 0, 0, null),
    (96103, 2101, 96103, null, '45/2008', 2102, '2ª VARA CRIMINAL', 1, 0, 0, null),
    (96104, 2101, 96101, null, '0000777-10.2018.8.26.4101', 2101, '1ª VARA CRIMINAL', 0, 8, 0, 96101),
    (96105, 2101, 96104, null, '123/2009', 2101, 'VARA CRIMINAL', 1, 6, 0, null)
on conflict do nothing;

insert into tblMovimentacaoVEC (intMovimentacaoVECId, intMunicipioComarcaId, intProcessoVECId, intApenadoId,
                                intTipoMovimentacaoVECId, dtaMovimentacaoVEC, strMovimentacaoVEC, dtaInicio, dtaTermino,
                                intRegimePenaId, intDiasRemidos) values
    (96101, 2101, 96101, 57, 9, '2020-01-15 10:30', 'Guia de recolhimento provisória juntada.', null, null, null, null),
    (96102, 2101, 96101, 57, 3, '2020-09-01 11:00', 'Remição por trabalho interno.', null, null, null, 12),
    (96103, 2101, 96101, 57, 7, '2020-12-20 09:00', 'Saída de Natal.', '2020-12-24', '2020-12-31', null, null),
    (96104, 2101, 96101, 57, 4, '2021-03-10 15:00', 'Progressão deferida.', null, null, 2, null),
    (96105, 2101, 96102, 123456, 9, '2009-05-04 09:30', 'Guia definitiva juntada.', null, null, null, null),
    (96106, 2101, 0, 96101, 1, '2010-02-02 22:00', 'Evasão do estabelecimento.', null, null, null, null)
on conflict do nothing;

insert into tblProcessoVECArtigo (intProcessoVECArtigoId, intMunicipioComarcaId, intProcessoVECId, intArtigoId,
                                  strComplemento) values
    (96101, 2101, 96101, 1, 'caput'),
    (96102, 2101, 96101, 4, 'tentativa'),
    (96103, 2101, 96102, 4, null)
on conflict do nothing;

insert into tblApensoVEC (intApensoVECId, intMunicipioComarcaId, intProcessoVECId, intProcessoApensoVECId,
                          dtaApensoVEC, intTipoApensoVECId, strObservacao) values
    (96101, 2101, 96101, 96102, '2020-02-01', 1, 'Unificação das penas do apenado.'),
    (96102, 2101, 96101, 96103, '2023-03-05', 3, 'Incidente de remição.')
on conflict do nothing;

insert into tblCalculoPena (intCalculoPenaId, intMunicipioComarcaId, intProcessoVECId, intMovimentacaoVECId,
                            dtaCalculoPena, dtaInicioPena, dtaTerminoPena, dtaSoltura, intPenaAno, intPenaMes,
                            intPenaDia) values
    (96101, 2101, 96101, 0, '2020-01-15 10:00', '2020-01-10', '2022-05-05', '2022-05-05', 2, 3, 25),
    (96102, 2101, 96101, 96102, '2020-09-01 11:00', '2020-01-10', '2022-04-23', '2022-05-05', 2, 3, 25),
    (96103, 2101, 96103, 0, '2023-03-01 08:30', '2023-03-01', '2024-02-29', '2024-02-29', 1, 0, 0),
    (96104, 2101, 96102, 0, '2009-05-04 09:00', '2009-05-01', '2012-05-01', '2012-05-01', 3, 0, 0)
on conflict do nothing;

-- ---------------------------------------------------------------- the login execucao

insert into tblSetor (intSetorId, strSetor) values
    (9610, 'Vara de Execuções Criminais e Penas Alternativas')
on conflict do nothing;
insert into tblMunicipioSetor (intMunicipioId, intSetorId) values (2101, 9610) on conflict do nothing;

do $$
declare
    v_par text[];
begin
    foreach v_par slice 1 in array array[
        ['perfil_execucao', 'rolVEC'],
        ['perfil_consulta_execucao', 'rolConsultaVEC']]
    loop
        if not exists (select from pg_roles where rolname = v_par[1]) then
            execute format('create role %I nologin', v_par[1]);
        end if;
        execute format('grant %I, %I to %I', 'rollumorapg', v_par[2], v_par[1]);
    end loop;
    if not exists (select from pg_roles where rolname = 'execucao') then
        execute format('create role %I login noinherit password %L', 'execucao', 'lumora');
    else
        execute format('alter role %I login noinherit password %L', 'execucao', 'lumora');
    end if;
end
$$;

insert into tblPerfil (intPerfilId, strPerfil, strUsuarioPerfil) values
    (9610, 'Execução Penal', 'perfil_execucao'),
    (9611, 'Consulta de Execução Penal', 'perfil_consulta_execucao')
on conflict do nothing;

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo) values
    (9610, 'EXECUCAO', 'Helena Bastos Carvalho', '9610', crypt('lumora', gen_salt('bf', 8)), 'S')
on conflict do nothing;

-- The trigger of tblUsuarioPerfil grants the user the roles of these rows.
insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo)
select 9610, 2101, v.perfil, 9610, null, 'S'
  from (values (9610), (9611)) as v(perfil)
 where not exists (select from tblUsuarioPerfil up where up.intUsuarioId = 9610 and up.intPerfilId = v.perfil);

insert into tblUsuarioConfig (intUsuarioId, intConfigId) values (9610, 1) on conflict do nothing;
