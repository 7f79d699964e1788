// The demo's freight bill road, through the host program and the invoicing console of libtulvafat.
#include "host/DemoFretes.h"

#include "host/DemoCobranca.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tulva::host {

namespace {

// The sample romaneio, its order, invoiced note and NF-e, the parties, cities, cargo nature and
// CFOP of its freight bill, company 1's freight supplier and numbering, and the bill with its note;
// the bill's other charges go back to 0 on every run.
void CadastrosFretes(platform::Connection& banco)
{
    // The statements run from top to bottom and later ones lean on earlier ones: cities before the
    // bill that names them, the bill before its note row. ON CONFLICT DO NOTHING lets the list run
    // again on a filled database, so rows already there keep their values, including the dates of
    // the run that first inserted them. The bill's figures fit together: 480.00 freight plus 60.00
    // toll is the base of 540.00, 12 per cent of that is 64.80 ICMS, and both make the total of
    // 604.80. A change to one needs the others, here and in the UPDATE further down.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL'), ('MT', 'MATO GROSSO') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (9651, 'CAMPO GRANDE', 'MS'), (9652, 'CUIABÁ', 'MT')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, cpf_cnpj, tipo_entidade, endereco, numero, cidade, uf)
           VALUES (96511, 'Frigorífico Demonstração (expedição)', 1, '07.631.000/0001-39', 'J', 'Rua da Expedição', '96', 'Campo Grande', 'MS'),
                  (96512, 'Açougue Cuiabá Ltda', 1, '07.632.000/0001-53', 'J', 'Av. Getúlio Vargas', '963', 'Cuiabá', 'MT'),
                  (96513, 'Transportes Demonstração Ltda', 1, '07.633.000/0001-78', 'J', 'Rodovia BR-163', 'km 9', 'Campo Grande', 'MS')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, cidade, uf, id_entidade)
           VALUES (96512, 'Açougue Cuiabá Ltda', 'J', '07.632.000/0001-53', 'Cuiabá', 'MT', 96512) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc)
           VALUES (9651, 96513, 'Transportes Demonstração Ltda', 'J', '07.633.000/0001-78') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.parametros SET fornecedor_frete = coalesce(fornecedor_frete, 9651),
                  fornecedor_titulo_frete = coalesce(fornecedor_titulo_frete, 9651),
                  controla_ctrc_empresa = coalesce(controla_ctrc_empresa, 1),
                  identificacao_ambiente_cte = coalesce(identificacao_ambiente_cte, 2),
                  icms_pago_tomador = coalesce(icms_pago_tomador, 1)
            WHERE codigo_empresa = 1)",
        R"(INSERT INTO tulva_pec.natureza_carga (id_natureza_carga, descricao, situacao) VALUES (9651, 'CARNE BOVINA RESFRIADA', 'A')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, nome)
           VALUES (6353, 'PRESTACAO DE SERVICO DE TRANSPORTE INTERESTADUAL', 'S', 'FRETE PARA OUTRO ESTADO')
           ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = 'S', nome = coalesce(natureza_operacao.nome, excluded.nome))",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9651, 1, current_date, NULL, 'HQT1A23') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao)
           VALUES (9651, 96510, 1, 96512, current_date, 'F') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9651, 9651 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9651))",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, especie, serie, numero_documento,
                  nome_dest, valor_total, data_emissao)
           VALUES (96511, 1, 'A', 1, 'NFE', '1', 96511, 'Açougue Cuiabá Ltda', 8000, current_date) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, id_nota_fiscal,
                  sequencial_pedido, codigo_empresa, codigo_cliente, valor_total_nota, data_emissao, data_saida, sequencial_romaneio)
           VALUES (96511, 96511, '1', 'NFE', 'I', 96511, 9651, 1, 96512, 8000, current_date, current_date, 9651)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_pec.frete_ctrc
             (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
              tipo_conhecimento, tipo_servico, tipo_frete, id_entidade_remetente, id_entidade_destinatario, endereco_destinatario,
              cidade_destinatario, uf_destinatario, quempaga, id_cidade_coleta, id_cidade_entrega, tipo_viagem, id_natureza_carga,
              total_fatura, sequencial_nota_saida, nota_saida_transportada, nota_propria, peso_frete, valor_subtotal, valor_pedagio,
              base_calculo, aliquota, valor_icms, valor_total, codigo_natureza_operacao)
           VALUES (9651, 1, 9651, 'U', current_date, current_date, 'P', 0, 'D', 'N', 0, 'P', 96511, 96512, 'Av. Getúlio Vargas 963',
                   'Cuiabá', 'MT', 1, 9651, 9652, 'I', 9651, 8000, 96511, 96511, 1, 3200, 480.00, 60.00, 540.00, 12, 64.80, 604.80, 6353)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria,
                  sequencial_nota_saida, numero_documento, serie, data_emissao, valor_total_nf)
           VALUES (9651, 9651, '55', 1, 96511, 96511, '1', current_date, 8000) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_pec.frete_ctrc SET valor_outros = 0, base_calculo = 540.00, valor_total = 604.80, alterado = 0,
                  usuario_alteracao = NULL
            WHERE id_frete_ctrc = 9651)",
        // Romaneio 9652 with two notes whose bills "Gerar CTRC" makes: their earlier bills go on every
        // run; the parties' postal codes give the collection and delivery cities, a price per ton.
        R"(INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79063-100', 9651), ('78063-200', 9652) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, cpf_cnpj, tipo_entidade, endereco, numero, cidade, uf, cep)
           VALUES (96510, 'Frigorífico Demonstração Ltda', 1, '12.345.678/0001-95', 'J', 'Rua das Indústrias', '500', 'Campo Grande',
                   'MS', '79063-100') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.entidade SET cep = '78063-200' WHERE id_entidade = 96512 AND cep IS NULL)",
        R"(INSERT INTO tulva_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio)
           VALUES (9651, 1, 'CUIABÁ', 1, 150.00, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, cidade, uf)
           VALUES (9651, 96513, 'Transportes Demonstração Ltda', '07.633.000/0001-78', 'Campo Grande', 'MS') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo, sequencial_transportadora)
           VALUES (9652, 1, current_date, NULL, 'HQT1A23', 9651) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao)
           VALUES (9652, 96520, 1, 96512, current_date, 'F'), (9653, 96530, 1, 96512, current_date, 'F') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9652, p FROM (VALUES (9652), (9653)) v(p)
            WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = v.p))",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, sequencial_pedido,
                  codigo_empresa, codigo_cliente, valor_total_nota, data_emissao, data_saida, sequencial_romaneio, quantidade_volumes,
                  especie_volumes, peso_bruto)
           VALUES (96521, 96521, '1', 'NFE', 'I', 9652, 1, 96512, 5000, current_date, current_date, 9652, 50, 'CAIXAS', 1200),
                  (96522, 96522, '1', 'NFE', 'I', 9653, 1, 96512, 3000, current_date, current_date, 9652, 30, 'CAIXAS', 800)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, quantidade, peso, valor_unitario)
           VALUES (96521, 96521, 50, 1200, 100), (96522, 96522, 30, 800, 100) ON CONFLICT DO NOTHING)",
        R"(DELETE FROM tulva_pec.frete_ctrc_nota WHERE sequencial_nota_saida IN (96521, 96522))",
        R"(DELETE FROM tulva_pec.frete_ctrc WHERE sequencial_nota_saida IN (96521, 96522))",
    };
    // The parameter row is inserted before the UPDATE so that there is a row to fill, and coalesce
    // there fills only empty settings, leaving those company 1 already has. The two DELETEs at the
    // end take frete_ctrc_nota before frete_ctrc, because the note rows point to their bill
    // through id_frete_ctrc. The SQL holds accented text such as 'CUIABÁ', which is why each
    // literal goes through fromUtf8.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

} // namespace

// Runs two scripted sessions of the invoicing console and, after each, reads the tables itself
// instead of relying on what the windows showed. The first edits a bill that the sample data
// already holds; the second has two bills generated and printed. An outcome other than the
// expected one throws platform::Error, so a failure in the first part means the second never
// starts. The folder pasta matters only to the second part, which keeps its print jobs in the
// subfolder fretes.
void DemoFretes(const QString& pasta, QTextStream& out)
{
    // This connection stays open for the whole demo: it writes the sample rows, then reads back
    // what the two host runs stored. CadastrosFretes uses company 1 in many rows without inserting
    // a company itself, so the general sample data goes in before it.
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosFretes(*banco);
    out << "Romaneio 9651's freight bill 9651 changed through tulvafat's \"Faturamento de Saída\", its invoiced notes' "
           "\"CTRC\" and \"Editar CTRC\":"
        << Qt::endl;
    // Note 96511 already has its bill in frete_ctrc_nota, and here b_Exportacao_Frete is followed
    // by a wait for F_Nota_Faturada_CTRC; the second script, whose notes have had their bills
    // deleted, waits for F_GerarFrete after the same button. B_Sair occurs in several windows, so
    // those clicks carry the window's name in front. The 25 typed into edtOutros differs from the
    // 0 that CadastrosFretes puts back, which gives the editor a real change to save on every run.
    // Windows are left from the innermost outwards.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "pick DBGrid1 Romaneio=9651\n"
                              "click b_nota_fiscal\n"
                              "wait F_Nota_Faturada\n"
                              "pick DBGrid1 Nota=96511\n"
                              "click b_Exportacao_Frete\n"
                              "wait F_Nota_Faturada_CTRC\n"
                              "click F_Nota_Faturada_CTRC/SpeedButton2\n"
                              "wait F_Fretes_CTRC\n"
                              "pick Grid Número=9651\n"
                              "wait F_Fretes_CTRC_Detalhe\n"
                              "type edtOutros 25\n"
                              "click F_Fretes_CTRC_Detalhe/B_Grava\n"
                              "gone F_Fretes_CTRC_Detalhe\n"
                              "click F_Fretes_CTRC/B_Sair\n"
                              "gone F_Nota_Faturada_CTRC\n"
                              "click F_Nota_Faturada/B_Sair\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    // The values are read below by position, so the order of this column list is part of the code:
    // 8 is alterado and 9 is usuario_alteracao. A column added in the middle would shift both the
    // check and the printed line.
    const platform::Result f = banco->exec(QStringLiteral(
        "SELECT numero_ctrc, situacao, valor_subtotal, valor_pedagio, valor_outros, base_calculo, valor_icms, valor_total, alterado, "
        "       usuario_alteracao FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 9651"));
    // CadastrosFretes set alterado to 0 before the run, so a 1 here comes from a save made since
    // then and not from an earlier demo. The row count is tested first, so that no value is asked
    // of an empty result.
    if (f.rowCount() != 1 || f.value(0, 8).toInt() != 1) throw platform::Error(QStringLiteral("O CTRC 9651 não foi gravado pelo editor"));
    out << "  CTRC " << f.value(0, 0).toString() << " (situação " << f.value(0, 1).toString() << "): frete " << Valor(f.value(0, 2))
        << ", pedágio " << Valor(f.value(0, 3)) << ", outros " << Valor(f.value(0, 4)) << ", base " << Valor(f.value(0, 5))
        << ", ICMS " << Valor(f.value(0, 6)) << ", total " << Valor(f.value(0, 7)) << ", alterado por "
        << f.value(0, 9).toString() << Qt::endl;

    // "Gerar CTRC" over romaneio 9652's two notes, and the register it opens printing their bills
    // into a folder of print jobs.
    const QString impressos = QFileInfo(QDir(pasta).filePath(QStringLiteral("fretes"))).absoluteFilePath();
    // The path was made absolute above, so the print setting means the same folder whatever the
    // working directory is. mkpath also creates missing parent folders and accepts a folder that
    // already exists.
    QDir().mkpath(impressos);
    // Jobs of earlier runs must go, because the end of the demo expects exactly one file: a single
    // leftover would make it two and throw. Only files matching tulva-*.prn are removed; anything
    // else in the folder stays.
    for (const QString& antigo : QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files))
        QFile::remove(QDir(impressos).filePath(antigo));
    // The script has to mark the new bills by number before they exist, so their numbers are
    // worked out here: the next two after company 1's highest. If that is 9651, proximo is 9652
    // and the bills are looked for as 9652 and 9653. The query must come after CadastrosFretes has
    // deleted the previous run's bills and before the script generates new ones. With no bill at
    // all, coalesce makes the first number 1.
    const int proximo =
        banco->scalar(QStringLiteral("SELECT coalesce(max(numero_ctrc), 0) + 1 FROM tulva_pec.frete_ctrc WHERE codigo_empresa = 1")).toInt();
    out << "Romaneio 9652's notes 96521 and 96522 given their bills by \"Gerar CTRC\" and printed from the register into "
        << impressos << ":" << Qt::endl;
    {
        // The object needs its name: an unnamed temporary would be destroyed at the end of its own
        // statement, before the host starts. The braces end its life straight after the run, ahead
        // of the checks below.
        const ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
        // Both notes are marked, so one click covers the two of them. The three values 9651 are
        // keys of different tables: the freight price, the cargo nature and the carrier, all
        // inserted by CadastrosFretes. The chained arg calls fill %1 with proximo and then %2 with
        // the number after it, and B_Print is clicked once with both bills marked.
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                   QStringLiteral("wait F_Faturamento\n"
                                  "pick DBGrid1 Romaneio=9652\n"
                                  "click b_nota_fiscal\n"
                                  "wait F_Nota_Faturada\n"
                                  "mark DBGrid1 Nota=96521\n"
                                  "mark DBGrid1 Nota=96522\n"
                                  "click b_Exportacao_Frete\n"
                                  "wait F_GerarFrete\n"
                                  "type edPreco 9651\n"
                                  "type edNaturezaManual 9651\n"
                                  "type edTransportadora 9651\n"
                                  "click F_GerarFrete/B_GerarFrete\n"
                                  "wait F_Fretes_CTRC\n"
                                  "mark Grid Número=%1\n"
                                  "mark Grid Número=%2\n"
                                  "click F_Fretes_CTRC/B_Print\n"
                                  "click F_Fretes_CTRC/B_Sair\n"
                                  "gone F_GerarFrete\n"
                                  "click F_Nota_Faturada/B_Sair\n"
                                  "click F_Faturamento/B_Sair\n")
                       .arg(proximo)
                       .arg(proximo + 1),
                   out);
    }
    // The bills are looked up by their notes and not by the predicted numbers, so this result does
    // not depend on proximo. The bills of earlier runs for these notes were deleted at the start,
    // so the rows found belong to this run.
    const platform::Result g = banco->exec(QStringLiteral(
        "SELECT numero_ctrc, sequencial_nota_saida, situacao, peso_frete, valor_total FROM tulva_pec.frete_ctrc "
        " WHERE sequencial_nota_saida IN (96521, 96522) ORDER BY numero_ctrc"));
    if (g.rowCount() != 2) throw platform::Error(QStringLiteral("\"Gerar CTRC\" não gerou os CTRC das notas 96521 e 96522"));
    // The weights help to check the totals by hand: at the sample price of 150.00 per ton, the
    // 1200 kg of note 96521 come to 180.00 for the freight alone, and the 800 kg of note 96522 to
    // 120.00.
    for (int i = 0; i < g.rowCount(); ++i)
        out << "  CTRC " << g.value(i, 0).toString() << " of note " << g.value(i, 1).toString() << " (situação "
            << g.value(i, 2).toString() << "): peso " << g.value(i, 3).toString() << " kg, total " << Valor(g.value(i, 4)) << Qt::endl;
    const QStringList jobs = QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files, QDir::Name);
    // Two bills printed with one click are expected to share one job file. The test also
    // guarantees that jobs[0] exists when the file is opened below.
    if (jobs.size() != 1) throw platform::Error(QStringLiteral("A impressão deixou %1 arquivos em %2, e não 1").arg(jobs.size()).arg(impressos));
    QFile job(QDir(impressos).filePath(jobs[0]));
    job.open(QIODevice::ReadOnly);
    // The file is opened without the Text flag, so the bytes and their count are those on disk,
    // with no line-end conversion. Pages are counted by form feeds: a job holding two of them is
    // reported as 2 pages.
    const QByteArray bytes = job.readAll();
    out << "  printed job " << job.fileName() << ": " << bytes.size() << " bytes, " << bytes.count('\f') << " pages" << Qt::endl;
}

} // namespace tulva::host
