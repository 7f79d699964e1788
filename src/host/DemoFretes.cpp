// The demo's freight bill road, through the host program and the invoicing console of libtulvafat.
#include "host/DemoFretes.h"

#include "host/DemoCobranca.h"
#include "platform/Connection.h"
#include "platform/Error.h"

namespace tulva::host {

namespace {

// The sample romaneio, its order, invoiced note and NF-e, the parties, cities, cargo nature and
// CFOP of its freight bill, company 1's freight supplier and numbering, and the bill with its note;
// the bill's other charges go back to 0 on every run.
void CadastrosFretes(platform::Connection& banco)
{
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL'), ('MT', 'MATO GROSSO') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (9631, 'CAMPO GRANDE', 'MS'), (9632, 'CUIABÁ', 'MT')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, cpf_cnpj, tipo_entidade, endereco, numero, cidade, uf)
           VALUES (96311, 'Frigorífico Demonstração (expedição)', 1, '07.631.000/0001-39', 'J', 'Rua da Expedição', '96', 'Campo Grande', 'MS'),
                  (96312, 'Açougue Cuiabá Ltda', 1, '07.632.000/0001-53', 'J', 'Av. Getúlio Vargas', '963', 'Cuiabá', 'MT'),
                  (96313, 'Transportes Demonstração Ltda', 1, '07.633.000/0001-78', 'J', 'Rodovia BR-163', 'km 9', 'Campo Grande', 'MS')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, cidade, uf, id_entidade)
           VALUES (96312, 'Açougue Cuiabá Ltda', 'J', '07.632.000/0001-53', 'Cuiabá', 'MT', 96312) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc)
           VALUES (9631, 96313, 'Transportes Demonstração Ltda', 'J', '07.633.000/0001-78') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.parametros SET fornecedor_frete = coalesce(fornecedor_frete, 9631),
                  fornecedor_titulo_frete = coalesce(fornecedor_titulo_frete, 9631),
                  controla_ctrc_empresa = coalesce(controla_ctrc_empresa, 1),
                  identificacao_ambiente_cte = coalesce(identificacao_ambiente_cte, 2),
                  icms_pago_tomador = coalesce(icms_pago_tomador, 1)
            WHERE codigo_empresa = 1)",
        R"(INSERT INTO tulva_pec.natureza_carga (id_natureza_carga, descricao, situacao) VALUES (9631, 'CARNE BOVINA RESFRIADA', 'A')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, nome)
           VALUES (6353, 'PRESTACAO DE SERVICO DE TRANSPORTE INTERESTADUAL', 'S', 'FRETE PARA OUTRO ESTADO')
           ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = 'S', nome = coalesce(natureza_operacao.nome, excluded.nome))",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9631, 1, current_date, 0, 'HQT1A23') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao)
           VALUES (9631, 96310, 1, 96312, current_date, 'F') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9631, 9631 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9631))",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, especie, serie, numero_documento,
                  nome_dest, valor_total, data_emissao)
           VALUES (96311, 1, 'A', 1, 'NFE', '1', 96311, 'Açougue Cuiabá Ltda', 8000, current_date) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, id_nota_fiscal,
                  sequencial_pedido, codigo_empresa, codigo_cliente, valor_total_nota, data_emissao, data_saida, sequencial_romaneio)
           VALUES (96311, 96311, '1', 'NFE', 'I', 96311, 9631, 1, 96312, 8000, current_date, current_date, 9631)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_pec.frete_ctrc
             (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
              tipo_conhecimento, tipo_servico, tipo_frete, id_entidade_remetente, id_entidade_destinatario, endereco_destinatario,
              cidade_destinatario, uf_destinatario, quempaga, id_cidade_coleta, id_cidade_entrega, tipo_viagem, id_natureza_carga,
              total_fatura, sequencial_nota_saida, nota_saida_transportada, nota_propria, peso_frete, valor_subtotal, valor_pedagio,
              base_calculo, aliquota, valor_icms, valor_total, codigo_natureza_operacao)
           VALUES (9631, 1, 9631, 'U', current_date, current_date, 'P', 0, 'D', 'N', 0, 'P', 96311, 96312, 'Av. Getúlio Vargas 963',
                   'Cuiabá', 'MT', 1, 9631, 9632, 'I', 9631, 8000, 96311, 96311, 1, 3200, 480.00, 60.00, 540.00, 12, 64.80, 604.80, 6353)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria,
                  sequencial_nota_saida, numero_documento, serie, data_emissao, valor_total_nf)
           VALUES (9631, 9631, '55', 1, 96311, 96311, '1', current_date, 8000) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_pec.frete_ctrc SET valor_outros = 0, base_calculo = 540.00, valor_total = 604.80, alterado = 0,
                  usuario_alteracao = NULL
            WHERE id_frete_ctrc = 9631)",
    };
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

} // namespace

void DemoFretes(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosFretes(*banco);
    out << "Romaneio 9631's freight bill 9631 changed through tulvafat's \"Faturamento de Saída\", its invoiced notes' "
           "\"CTRC\" and \"Editar CTRC\":"
        << Qt::endl;
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "pick DBGrid1 Romaneio=9631\n"
                              "click b_nota_fiscal\n"
                              "wait F_Nota_Faturada\n"
                              "pick DBGrid1 Nota=96311\n"
                              "click b_Exportacao_Frete\n"
                              "wait F_Nota_Faturada_CTRC\n"
                              "click F_Nota_Faturada_CTRC/SpeedButton2\n"
                              "wait F_Fretes_CTRC\n"
                              "pick Grid Número=9631\n"
                              "wait F_Fretes_CTRC_Detalhe\n"
                              "type edtOutros 25\n"
                              "click F_Fretes_CTRC_Detalhe/B_Grava\n"
                              "gone F_Fretes_CTRC_Detalhe\n"
                              "click F_Fretes_CTRC/B_Sair\n"
                              "gone F_Nota_Faturada_CTRC\n"
                              "click F_Nota_Faturada/B_Sair\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    const platform::Result f = banco->exec(QStringLiteral(
        "SELECT numero_ctrc, situacao, valor_subtotal, valor_pedagio, valor_outros, base_calculo, valor_icms, valor_total, alterado, "
        "       usuario_alteracao FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 9631"));
    if (f.rowCount() != 1 || f.value(0, 8).toInt() != 1) throw platform::Error(QStringLiteral("O CTRC 9631 não foi gravado pelo editor"));
    out << "  CTRC " << f.value(0, 0).toString() << " (situação " << f.value(0, 1).toString() << "): frete " << Valor(f.value(0, 2))
        << ", pedágio " << Valor(f.value(0, 3)) << ", outros " << Valor(f.value(0, 4)) << ", base " << Valor(f.value(0, 5))
        << ", ICMS " << Valor(f.value(0, 6)) << ", total " << Valor(f.value(0, 7)) << ", alterado por "
        << f.value(0, 9).toString() << Qt::endl;
}

} // namespace tulva::host
