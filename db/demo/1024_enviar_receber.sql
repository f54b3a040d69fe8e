-- Sending and receiving between sectors: each registry office linked to the
-- sector that serves it, a case in transit from distribution to each office,
-- and one sent protocol of two cases, one of them with an appended case.

update tblMunicipioSetor set intCartorioId = 1 where intMunicipioId = 2101 and intSetorId = 2 and intCartorioId is null;
update tblMunicipioSetor set intCartorioId = 2 where intMunicipioId = 2101 and intSetorId = 3 and intCartorioId is null;

-- Four cases lying in distribution, made after case 204: 2401 and 2403 (with
-- 2404 appended) for the 1º Ofício, 2402 for the 2ª Vara Criminal.
do $$
declare
    v_caso record;
    v_movimento integer;
    v_envio constant timestamp(3) := '2026-06-03 14:20:05.123';
begin
    if exists (select from tblProcesso where intProcessoId = 2401 and intMunicipioComarcaId = 2101)
       or not exists (select from tblProcesso where intProcessoId = 204 and intMunicipioComarcaId = 2101) then
        return;
    end if;
    for v_caso in
        select * from (values (2401, 1, 1, 2), (2402, 2, 2, 3), (2403, 1, 1, 2), (2404, 1, 1, 2))
            as c(id, vara, cartorio, setor)
    loop
        insert into tblProcesso
        select (jsonb_populate_record(null::tblProcesso, to_jsonb(p) || jsonb_build_object(
                    'intprocessoid', v_caso.id, 'intnsequencial', v_caso.id, 'intndv', n.dv,
                    'strnumerounico', lpad(v_caso.id::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0')
                                      || '.2024.8.26.' || lpad(p.intNUnidadeOrigemId::text, 4, '0'),
                    'dtaabertura', '2026-06-01 09:00', 'intprocessoprincipalid', 0, 'intsetorid', 205))).*
          from tblProcesso p
         cross join lateral (select fnCalculaMOD97((lpad(v_caso.id::text, 7, '0') || '2024826')::numeric,
                                                   p.intNUnidadeOrigemId) as dv) n
         where p.intProcessoId = 204 and p.intMunicipioComarcaId = 2101;

        insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                                     intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,
                                     bolDistribuicaoOuRedistribuicao)
        values (v_caso.id, 2101, v_caso.id, '2026-06-01 09:05', 1, v_caso.vara, v_caso.cartorio, v_caso.vara, 'D');
        insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                                intProcessoStatusId, dtaProcessoStatusHistorico)
        values (v_caso.id, 2101, v_caso.id, 1, '2026-06-01 09:05');
        insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId,
                                           intProcessoStatusHistoricoId)
        values (v_caso.id, 2101, v_caso.id, v_caso.id);
        -- A subject, so that the destination mode lets them go on.
        insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId)
        select v_caso.id, 2101, min(a.intAssuntoCNJId) from tblAssuntoCNJ a having min(a.intAssuntoCNJId) is not null;
    end loop;

    insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, intProcessoApensadoId, intVolumes)
    values (2101, 2403, 2404, 1);

    -- The dispatches: 2401 and 2403 (carrying 2404) in one protocol to
    -- sector 2, 2402 to sector 3.
    for v_caso in
        select * from (values (2401, 2), (2403, 2), (2404, 2), (2402, 3)) as c(id, destino)
    loop
        v_movimento := fnGravarMovimento(2101, v_caso.id, 123, 'Remessa Usuario: DISTRIBUIDOR Id:2', 2, 205,
                                         v_caso.destino, null, null, v_envio);
        if v_caso.id <> 2404 then
            insert into tblProtocoloProcesso (intProcessoId, intMunicipioComarcaId, intSetorOrigemId,
                                              intSetorDestinoId, intUsuarioId, dtaEnvio)
            values (v_caso.id, 2101, 205, v_caso.destino, 2,
                    case when v_caso.id = 2402 then v_envio + interval '1 minute' else v_envio end);
        end if;
    end loop;
end
$$;

select fnAjustarSequenciasChaves();
