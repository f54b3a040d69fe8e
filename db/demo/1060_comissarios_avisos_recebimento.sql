-- The court commissioners of Vila Quiraz with a request and its diligence,
-- the judges' situations of the consolidating judges, the situations of the postal
-- receipts and two receipts of case 123, and the login comissario
-- (profile perfil_comissario, password lumora).

-- ---------------------------------------------------------------- judges who consolidate

insert into tblTipoSituacaoJuiz (intTipoSituacaoJuizId, strTipoSituacaoJuiz) values
    (11, 'Juiz da Infância e Juventude - Titular'),
    (12, 'Juiz da Infância e Juventude - Substituto')
on conflict do nothing;

-- ---------------------------------------------------------------- commissioners, a request, a diligence

insert into tblComissarioJustica (intComissarioJusticaId, strComissarioJustica, strEndereco, strBairro, strCEP,
                                  intMunicipioId, strFoneResidencial, strCelular, strEmail, intUsuarioId,
                                  intMatriculaId) overriding system value values
    (1, 'ANTÔNIA RIBEIRO FRANCO', 'RUA DAS FLORES, 12', 'Centro Histórico', '63900000', 2101, '8835210001', null,
     'antonia.franco@exemplo.jus.br', 95501, 4401),
    (2, 'JOSÉ CARLOS LIMA NETO', 'TRAVESSA DO RIO, 5', 'Beira Rio', '63900090', 2101, null, '8899120002',
     null, 95502, 4402)
on conflict do nothing;

insert into tblCMJSolicitacao (intSolicitacaoId, dtaSolicitacao, bolOrigemSolicitacao, strObservacaoOrigem,
                               intProcessoId, intMunicipioComarcaId, strDescricaoSolicitacaoCurta,
                               strDescricaoSolicitacao) overriding system value values
    (1, '2025-09-01 10:00', 'P', 'Ofício da Vara', 123, 2101, 'Verificar situação de criança',
     'Verificar as condições de moradia e de frequência escolar da criança citada nos autos.')
on conflict do nothing;

insert into tblCMJDiligencia (intDiligenciaId, intSolicitacaoId, intMunicipioComarcaId, strDescricaoDiligencia)
overriding system value values
    (1, 1, 2101, 'Visita à residência e à escola')
on conflict do nothing;

insert into tblCMJDiligenciaDestino (intDiligenciaDestinoId, intDiligenciaId, strDestino, dtaDiligencia,
                                     bolObjetivoAtingido) overriding system value values
    (1, 1, 'Residência da família - Rua da Matriz, 15', '2025-09-03 09:00', 'S'),
    (2, 1, 'Escola Municipal Vila Quiraz', '2025-09-03 14:00', 'N')
on conflict do nothing;

insert into tblCMJDiligenciaDestinoComissario (intDiligenciaDestinoId, intComissarioJusticaId) values
    (1, 1), (2, 1), (2, 2)
on conflict do nothing;

-- ---------------------------------------------------------------- postal receipts

insert into tblTipoSituacaoAR (intTipoSituacaoARId, strTipoSituacaoAR) overriding system value values
    (1, 'Enviado'),
    (2, 'Recebido pelo destinatário'),
    (3, 'Devolvido - destinatário ausente'),
    (4, 'Devolvido - endereço não encontrado')
on conflict do nothing;

insert into tblAvisoRecebimento (intAvisoRecebimentoId, intProcessoId, intMunicipioComarcaId, intVaraId,
                                 strNumeroAR, dtaEnvio, dtaRetorno, strObjeto, intTipoSituacaoARId,
                                 strObservacao) overriding system value values
    (1, 123, 2101, null, 'JO123456789BR', '2025-08-04', '2025-08-11', 'Citação do réu', 2, null),
    (2, 123, 2101, null, 'JO123456790BR', '2025-08-20', null, 'Intimação da testemunha', 1, null)
on conflict do nothing;

-- New rows are numbered above the ones given here.
select setval(pg_get_serial_sequence(t.tabela, t.coluna), greatest(t.maior, 1))
  from (select 'tblcomissariojustica' as tabela, 'intcomissariojusticaid' as coluna,
               (select max(intComissarioJusticaId) from tblComissarioJustica) as maior
        union all select 'tblcmjsolicitacao', 'intsolicitacaoid', (select max(intSolicitacaoId) from tblCMJSolicitacao)
        union all select 'tblcmjdiligencia', 'intdiligenciaid', (select max(intDiligenciaId) from tblCMJDiligencia)
        union all select 'tblcmjdiligenciadestino', 'intdiligenciadestinoid',
                         (select max(intDiligenciaDestinoId) from tblCMJDiligenciaDestino)
        union all select 'tbltiposituacaoar', 'inttiposituacaoarid', (select max(intTipoSituacaoARId) from tblTipoSituacaoAR)
        union all select 'tblavisorecebimento', 'intavisorecebimentoid',
                         (select max(intAvisoRecebimentoId) from tblAvisoRecebimento)) t
 where t.maior is not null;

-- ---------------------------------------------------------------- the login comissario

do $$
declare
    v_grupo text;
begin
    if not exists (select from pg_roles where rolname = 'perfil_comissario') then
        create role perfil_comissario nologin;
    end if;
    foreach v_grupo in array array['rollumorapg', 'rolcomissario']
    loop
        if not exists (select from pg_auth_members m
                         join pg_roles g on g.oid = m.roleid
                         join pg_roles r on r.oid = m.member
                        where g.rolname = v_grupo and r.rolname = 'perfil_comissario') then
            execute format('grant %I to %I', v_grupo, 'perfil_comissario');
        end if;
    end loop;
    if not exists (select from pg_roles where rolname = 'comissario') then
        execute format('create role %I login noinherit password %L', 'comissario', 'lumora');
    else
        execute format('alter role %I login noinherit password %L', 'comissario', 'lumora');
    end if;
end
$$;

insert into tblPerfil (intPerfilId, strPerfil, strUsuarioPerfil) values
    (9550, 'Comissariado', 'perfil_comissario')
on conflict do nothing;

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo) values
    (9550, 'COMISSARIO', 'Regina Paiva Monteiro', '4400', crypt('lumora', gen_salt('bf', 8)), 'S')
on conflict do nothing;

-- The trigger of tblUsuarioPerfil grants the user the roles of this row.
insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo) values
    (9550, 2101, 9550, 2, 1, 'S')
on conflict do nothing;

insert into tblUsuarioConfig (intUsuarioId, intConfigId) values (9550, 1) on conflict do nothing;
