-- Writing cases off in Vila Quiraz: the distribution desk's profile shows
-- the write-off items, and the cases of both registry offices give each
-- screen something to show.
--   123  active, with appended case 126 (status 6 after archiving)
--   205  registry office 2, with an open slip of its costs

do $$
begin
    if not exists (select from pg_auth_members m
                     join pg_roles g on g.oid = m.roleid
                     join pg_roles r on r.oid = m.member
                    where g.rolname = 'rolDistribuicaoBaixa' and r.rolname = 'perfil_distribuicao') then
        grant "rolDistribuicaoBaixa" to perfil_distribuicao;
    end if;
end
$$;

insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, bolInternet, dtaEmissao, monValor)
select 20500000001, 2101, 1, 'N', timestamp '2025-11-20 10:00', 95.00
 where not exists (select from tblBoleto b where b.intNumeroBoleto = 20500000001 and b.intMunicipioComarcaId = 2101);
insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, strPagante, intBoletoId,
                       intFaseCustasId, intCustasReceitaStatusId, monTotalCustas)
select 205, 2101, 205, timestamp '2025-11-20 10:00', 'MINISTÉRIO PÚBLICO', b.intBoletoId, 1, 2, 95.00
  from tblBoleto b
 where b.intNumeroBoleto = 20500000001 and b.intMunicipioComarcaId = 2101
on conflict do nothing;
