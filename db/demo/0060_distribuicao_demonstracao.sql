-- What Vila Quiraz needs to distribute new cases: the codes of the unique
-- number of the demonstration court of justice (segment 8, court 26, as its
-- cases carry), the type "only court", an origin unit and a judge in office
-- for every court of the district, and the clerks of its registry offices.

insert into tblNumeracaoUnica (strSegmentoJustica, strCodigoTribunal) values ('8', '26')
on conflict do nothing;

insert into tblTipoDistribuicao (intTipoDistribuicaoId, strTipoDistribuicao) values (4, 'Vara Única')
on conflict do nothing;

-- Courts added after the first two get origin units 4100 + their id, where
-- that unit is still free.
update tblVara v
   set intUnidadeOrigemId = 4100 + v.intVaraId
 where v.intMunicipioComarcaId = 2101 and v.intUnidadeOrigemId is null
   and not exists (select from tblVara o where o.intUnidadeOrigemId = 4100 + v.intVaraId);

-- A court without a judge in office gets one of its own.
do $$
declare
    v_vara record;
    v_juiz integer;
begin
    for v_vara in
        select v.intVaraId, v.strVara from tblVara v
         where v.intMunicipioComarcaId = 2101
           and not exists (select from tblVaraJuiz vj
                            where vj.intMunicipioComarcaId = 2101 and vj.intVaraId = v.intVaraId
                              and vj.dtaTermino is null)
         order by v.intVaraId
    loop
        select coalesce(max(intJuizId), 0) + 1 into v_juiz from tblJuiz;
        insert into tblJuiz (intJuizId, strJuiz) values (v_juiz, 'Juiz(a) Titular - ' || v_vara.strVara);
        insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio)
        values (v_vara.intVaraId, 2101, v_juiz, timestamp '2024-01-01');
    end loop;
end
$$;

insert into tblEscrivao (intEscrivaoId, strEscrivao, intMunicipioId) values
    (1, 'Ernesto Lobato Siqueira', 2101),
    (2, 'Marta Queiroz Albuquerque', 2101)
on conflict do nothing;

insert into tblCartorioEscrivao (intEscrivaoId, intCartorioId, intMunicipioComarcaId, dtaInicio)
select v.escrivao, v.cartorio, 2101, timestamp '2020-01-01'
  from (values (1, 1), (2, 2)) as v(escrivao, cartorio)
 where not exists (select from tblCartorioEscrivao ce
                    where ce.intCartorioId = v.cartorio and ce.intMunicipioComarcaId = 2101);
