-- The registry office's clerks run the district's send to the national
-- warrant database when their main window opens.
grant lumorapg_envio_bnmp to perfil_cartorio;
