// The Valdrusa return-note forms, the older and the newer one.
#include "layouts/return_notes/ImpressaoNotaDevolucaoValdrusa.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/return_notes/NumeracaoDevolucao.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// The selected returns by entry-note number; the address is the entry note's rural property's,
// each column over the customer's where the property leaves it empty.
const char* const Q_Cabecalho = R"(
        SELECT d.sequencial_devolucao_cliente AS id_devolucao_cliente, d.situacao AS situacao_devolucao, d.observacao,
               ne.sequencial_nota_entrada, ne.nota_entrada, ne.codigo_empresa, ne.codigo_fornecedor, ne.especie, ne.serie,
               ne.data_entrada, ne.data_emissao, ne.total_produtos, ne.valor_total, ne.descontos AS desconto, ne.frete,
               ne.despesas_acessorias, 0 AS quantidade_volumes, ne.especie_volumes, ne.situacao,
               CASE WHEN ne.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete, ne.peso_bruto, ne.peso_liquido,
               c.codigo_cliente, c.sequencial_regiao_venda, c.razao_social AS razao_social_cliente, c.nome_fantazia,
               c.email AS e_mail, c.tipo_pessoa, c.cgc_matriz, c.codigo_conta_contabil, c.suframa, c.limite_credito,
               c.id_entidade, tc.descricao AS ramo_atividade,
               coalesce(nullif(p.endereco, ''), coalesce(c.endereco, '') || ' ' || coalesce(c.numero, '')) AS endereco_cliente,
               coalesce(nullif(p.bairro, ''), c.bairro) AS bairro_cliente,
               coalesce(nullif(p.cidade, ''), c.cidade) AS cidade_cliente,
               coalesce(nullif(p.telefone, ''), c.fone) AS fone_cliente,
               coalesce(nullif(p.cnpj, ''), c.cgc) AS cgc_cliente,
               CASE WHEN c.uf = 'EX' THEN '' ELSE coalesce(nullif(p.inscricao_estadual, ''), c.inscricao_estadual) END
                   AS inscricao_estadual_cliente,
               CASE WHEN c.uf = 'EX' THEN '' ELSE coalesce(nullif(p.cep, ''), c.cep) END AS cep_cliente,
               CASE WHEN c.uf = 'EX' THEN '' ELSE coalesce(nullif(p.uf, ''), c.uf) END AS uf_cliente,
               ne.sequencial_transportadora,
               CASE WHEN ne.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE t.razao_social END AS razao_social_transportadora,
               CASE WHEN t.sequencial_transportadora IS NULL THEN NULL
                    ELSE coalesce(t.endereco, '') || ' ' || coalesce(t.numero, '') END AS endereco_transportadora,
               t.cidade AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora,
               tulva_mat.f_natureza_operacao(ne.sequencial_nota_entrada) AS codigo_natureza_operacao,
               nat.nome AS descricao_natureza_operacao,
               tulva_mat.f_aliquota_icms(ne.sequencial_nota_entrada) AS aliquota_icms,
               tulva_mat.f_base_icms(ne.sequencial_nota_entrada) AS base_icms,
               tulva_mat.f_valor_icms(ne.sequencial_nota_entrada) AS imposto_icms,
               tulva_mat.f_valor_ipi(ne.sequencial_nota_entrada) AS valor_total_ipi
          FROM tulva_ven.devolucao_cliente d
          JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada
          JOIN tulva_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente
          LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = ne.sequencial_transportadora
          LEFT JOIN tulva_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
          LEFT JOIN LATERAL (SELECT * FROM tulva_coop.propriedade_rural pr
                              WHERE pr.id_propriedade_rural = ne.id_propriedade_rural
                              ORDER BY pr.sequencial_propriedade LIMIT 1) p ON true
          LEFT JOIN tulva_mat.natureza_operacao nat
                 ON nat.codigo_natureza_operacao = tulva_mat.natureza_devolucao(ne.sequencial_nota_entrada)
         WHERE d.sequencial_devolucao_cliente IN (SELECT numero FROM tulva.clausula_in WHERE chave = 0)
         ORDER BY ne.nota_entrada, d.sequencial_devolucao_cliente)";

// The returned products, each line's total its quantity times its unit value; the newer form reads
// the outgoing item's IPI rate and value too.
const char* const Q_Itens = R"(
        SELECT i.id_devolucao_cliente_item, i.sequencial_devolucao_cliente_nota AS id_devolucao_cliente_nota,
               i.sequencial_produto, i.codigo_natureza_operacao, i.quantidade, i.peso, i.valor_unitario,
               i.quantidade * i.valor_unitario AS valor_total_produto,
               p.codigo_produto, p.descricao_faturamento AS descricao_produto, p.codigo_unidade_medida,
               cf.codigo_classificacao AS classificacao_fiscal, g.codigo_situacao_tributaria, g.observacao,
               isp.desconto, isp.aliquota_ipi_nfe AS aliquota_ipi, isp.valor_ipi_nfe AS valor_ipi,
               g.aliquota AS aliquota_icms, ns.nota_saida
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_ven.devolucao_cliente_item i ON i.sequencial_devolucao_cliente_nota = dn.sequencial_devolucao_cliente_nota
          JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
          JOIN tulva_ven.item_saida_produto isp ON isp.sequencial_nota_saida = ns.sequencial_nota_saida
                                               AND isp.sequencial_produto = i.sequencial_produto
          JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
          JOIN tulva_mat.estado es ON es.uf = c.uf
          JOIN tulva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                          AND g.codigo_regiao_uf = es.codigo_regiao_uf
                                          AND g.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
          LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
         ORDER BY i.id_devolucao_cliente_item, p.descricao_faturamento)";

const Bloco kCabecalho = {
    {3,  130, padrao, texto("NUMERO")},
    {3,  112, padrao, literal("X")},
    {8,  24,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(25))},
    {8,  50,  padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 24,  padrao, campo("CODIGO_CLIENTE") + literal("- ") + campo("RAZAO_SOCIAL_CLIENTE")},
    {11, 101, padrao, campo("CGC_CLIENTE")},
    {11, 126, padrao, campo("DATA_EMISSAO")},
    {13, 24,  padrao, campo("ENDERECO_CLIENTE")},
    {13, 81,  padrao, campo("BAIRRO_CLIENTE")},
    {13, 109, padrao, texto("CEP")},
    {13, 126, padrao, campo("DATA_ENTRADA", corte(10))},
    {15, 24,  padrao, campo("CIDADE_CLIENTE")},
    {15, 75,  padrao, campo("FONE_CLIENTE")},
    {15, 92,  padrao, campo("UF_CLIENTE")},
    {15, 102, padrao, campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {15, 126, padrao, texto("HORA_ENTRADA")},
};

// The right-aligned fields can meet without a gap: the total takes 11 columns from 122, up to 132,
// and the rate begins on 133. A greater width there would run into the rate.
const Bloco kProduto = {
    {item, 24,  padrao, mascara("CODIGO_PRODUTO", "######", alinhaDireita(7))},
    {item, 33,  padrao, campo("DESCRICAO_PRODUTO", corte(25))},
    {item, 89,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 95,  padrao, mascara("QUANTIDADE", "##0.000#", alinhaDireita(10))},
    {item, 107, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", alinhaDireita(10))},
    {item, 122, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", alinhaDireita(11))},
    {item, 133, padrao, aliquotaInteira("ALIQUOTA_ICMS", "###%", alinhaDireita(5))},
};

// The newer form: the situation, amounts and rate moved left for the IPI rate and value; the
// value's field starts inside the rate's three columns and is printed after it, as placed.
const Bloco kProdutoNovo = {
    {item, 24,  padrao, mascara("CODIGO_PRODUTO", "######", alinhaDireita(7))},
    {item, 33,  padrao, campo("DESCRICAO_PRODUTO", corte(25))},
    {item, 80,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 88,  padrao, mascara("QUANTIDADE", "##0.000#", alinhaDireita(10))},
    {item, 96,  padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", alinhaDireita(10))},
    {item, 111, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", alinhaDireita(11))},
    {item, 123, padrao, aliquotaInteira("ALIQUOTA_ICMS", "##%", alinhaDireita(3))},
    {item, 127, padrao, aliquotaInteira("ALIQUOTA_IPI", "##%", alinhaDireita(3))},
    {item, 129, padrao, mascara("VALOR_IPI", "###,##0.00", alinhaDireita(9))},
};

// A page the return goes on from: the totals and carrier boxes crossed out, the fiscal-post line,
// the number.
const Bloco kPreenchimento = {
    {41, 24,  padrao, literal("******")}, {41, 52,  padrao, literal("******")}, {41, 72, padrao, literal("******")},
    {41, 94,  padrao, literal("******")}, {41, 114, padrao, literal("******")},
    {43, 24,  padrao, literal("******")}, {43, 52,  padrao, literal("******")}, {43, 94, padrao, literal("******")},
    {43, 114, padrao, literal("******")},
    {46, 24,  padrao, literal("****************")}, {46, 109, padrao, literal("***")}, {46, 114, padrao, literal("********")},
    {48, 24,  padrao, literal("****************")}, {48, 81,  padrao, literal("*******")}, {48, 114, padrao, literal("*********")},
    {50, 30,  padrao, literal("***")}, {50, 46, padrao, literal("*****")}, {50, 64, padrao, literal("DIVERSAS")},
    {50, 102, padrao, literal("*******")}, {50, 119, padrao, literal("*******")},
    {53, 78,  padrao, texto("POSTO_FISCAL")},
    {64, 124, padrao, texto("NUMERO")},
};

// Printed once per return, on its last page. The fiscal-post line at 53, 78 and the number at 64,
// 124 stand at the same places in kPreenchimento, so the pages left for another have them too, and
// a move has to be made in both tables. The two totals take 21 columns from 105 and end together
// on 125. QUANTIDADE_VOLUMES prints the constant 0 of Q_Cabecalho.
const Bloco kRodape = {
    {41, 24,  padrao, mascara("BASE_ICMS", "###,###,##0.00", alinhaDireita(15))},
    {41, 41,  padrao, mascara("IMPOSTO_ICMS", "###,###,##0.00", alinhaDireita(15))},
    {41, 72,  padrao, literal("0,00")},
    {41, 94,  padrao, literal("0,00")},
    {41, 105, padrao, mascara("TOTAL_PRODUTOS", "###,###,##0.00", alinhaDireita(21))},
    {43, 24,  padrao, mascara("FRETE", "###,###,##0.00", alinhaDireita(15))},
    {43, 52,  padrao, literal("0,00")},
    {43, 94,  padrao, literal("0,00")},
    {43, 105, padrao, mascara("VALOR_TOTAL", "###,###,##0.00", alinhaDireita(21))},
    {46, 24,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 91,  padrao, campo("TIPO_FRETE")},
    {46, 109, padrao, campo("UF_TRANSPORTADORA")},
    {46, 114, padrao, campo("CGC_TRANSPORTADORA")},
    {48, 24,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {48, 81,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {50, 30,  padrao, campo("QUANTIDADE_VOLUMES")},
    {50, 46,  padrao, campo("ESPECIE_VOLUMES")},
    {50, 102, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {50, 119, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
    {53, 78,  padrao, texto("POSTO_FISCAL")},
    {64, 124, padrao, texto("NUMERO")},
};

const DescricaoContinuacao kContinuacao = {
    .capacidade = 19,
    .linhaInicial = 18,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 32},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 32},
    .quandoDeTransporte = TotalTransporte::NaoZero,
    .preenchimento = &kPreenchimento,
};

// The item's observation starts on column 33, that of DESCRICAO_PRODUTO, and its 80 columns end on
// 112. The return's own observation has separate constants on the next line, so either text can be
// moved alone.
constexpr int kColunaObservacaoItem = 33, kLarguraObservacaoItem = 80;
constexpr int kColunaObservacao = 33, kLarguraObservacao = 80, kPrimeiraObservacao = 36;

// The entry's time of day after a blank, when DATA_ENTRADA carries one.
QString HoraEntrada(const platform::Field& entrada)
{
    const QString hora = HoraDaEntrada(entrada.value());
    // The blank is put only before an existing time, so that an entry without one leaves the field
    // empty: "14:30" becomes " 14:30".
    return hora.isEmpty() ? hora : u" "_s + hora;
}

// One run for both forms, which differ in the produto block alone. It opens the job, then for each
// selected return takes a number, marks the return if it is due, and prints the header, the items
// over as many pages as they need, the observation and the footer; the job is closed at the end.
// The selection has to be in tulva.clausula_in under chave 0 beforehand, as Q_Cabecalho reads the
// returns from there.
void Imprime(const ChamadaDevolucao& chamada, const Bloco& produto)
{
    platform::Connection& banco = frame::Data_Base();
    platform::MatrixPrinter& impressora = chamada.impressora;
    // 68 lines at 8 an inch make 8.5 inches, and the lowest line the tables use, 64, lies inside.
    // The 138 columns hold the last item field, which ends on 137 in either form.
    AplicaGeometria(impressora, {68, 138, LinesPerInch::Oito, Pitch::S17cpp, std::nullopt, std::nullopt});
    // The job and the marking statement below use the same connection, banco, which is what ties
    // the marks to the job; preparing marcacao on another one would store them apart from it.
    TrabalhoImpressao trabalho(impressora, banco);
    // Leaves before a statement is prepared or a return read, so a job that does not open marks
    // nothing.
    if (!trabalho.Abre(Dialogo::Nenhum)) return;

    platform::Database& base = frame::DataModule_Library->Data_Base;
    // One items query serves the whole run and is bound again for each return. The heading query
    // stays on its row meanwhile, as the header, the observation and the footer read from it.
    platform::Query notas(base), itens(base);
    notas.setSql(QString::fromUtf8(Q_Cabecalho));
    itens.setSql(QString::fromUtf8(Q_Itens));
    const auto marcacao = banco.prepare(TextoMarcacaoDevolucao());
    // Read once, so that the pages of the run carry the same text.
    const QString posto = platform::setting(u"nota_saida_valdrusa/posto_fiscal"_s);

    notas.open();
    bool primeira = true;
    for (notas.first(); !notas.eof(); notas.next()) {
        // Breaks between returns, so there is no empty page before the first or after the last;
        // the breaks inside a return come from PaginasNota.
        if (!primeira) impressora.Novapagina();
        primeira = false;
        const QVariant devolucao = notas.field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
        const QString situacao = notas.field(u"SITUACAO"_s).asString();
        const bool marcada = notas.field(u"SITUACAO_DEVOLUCAO"_s).asString() != u"I" && situacao != u"I" && situacao != u"C";
        const double numero = NumeroDevolucao(banco, marcada, notas.field(u"CODIGO_EMPRESA"_s).value(),
                                              notas.field(u"NOTA_ENTRADA"_s).asFloat(), {.pulaMilhao = true});
        // Marked before its page is laid out, in the job's unit: kept only when the job leaves.
        if (marcada)
            marcacao->exec({{u"nota"_s, numero},
                            {u"empresa"_s, notas.field(u"CODIGO_EMPRESA"_s).value()},
                            {u"id_devolucao_cliente"_s, devolucao}});

        // New for each return, so neither texts nor page state of the one before remain.
        EstadoNota estado;
        estado.textos.insert(u"NUMERO"_s, NumeroImpresso(numero));
        estado.textos.insert(u"CEP"_s, notas.field(u"CEP_CLIENTE"_s).asString());
        estado.textos.insert(u"HORA_ENTRADA"_s, HoraEntrada(notas.field(u"DATA_ENTRADA"_s)));
        estado.textos.insert(u"POSTO_FISCAL"_s, posto);
        // Captures estado by reference and builds the context at each call, so a text changed
        // between two blocks shows in the later one. It serves the header, the footer and, through
        // paginas, kPreenchimento.
        const auto imprime = [&](const Bloco& b) { ImprimeBloco(impressora, b, Contexto{notas, estado, numero}); };
        imprime(kCabecalho);
        const auto cabecalho = [&] {
            // Only the header of a continued page goes through here, so its CEP is printed with a
            // hyphen while the first page shows the stored text. The new text stays in estado,
            // where kCabecalho is the one block that uses it.
            estado.textos.insert(u"CEP"_s, CepComHifen(notas.field(u"CEP_CLIENTE"_s).asString()));
            imprime(kCabecalho);
        };

        itens.close();
        itens.bind(u"id_devolucao_cliente"_s, devolucao);
        itens.open();
        PaginasNota paginas(kContinuacao, estado, {&impressora, imprime, cabecalho});
        // The rows and their page breaks are left to this routine, which gets paginas for that;
        // its produto argument is the one thing that sets the two forms apart.
        ImprimeItensComObservacao(impressora, estado, paginas, itens, produto, numero, kColunaObservacaoItem,
                                  kLarguraObservacaoItem);
        ImprimeObservacaoDevolucao(impressora, notas.field(u"OBSERVACAO"_s).asString(), kPrimeiraObservacao,
                                   kColunaObservacao, kLarguraObservacao);
        imprime(kRodape);
    }
    notas.close();
    itens.close();
    // The marks are kept only through this step: an exception in the loop skips it, and the
    // returns marked so far don't stay marked. With no return selected, the job is opened and
    // closed with no block printed.
    trabalho.Fecha();
}

} // namespace

void ImpressaoNotaDevolucaoValdrusa(const ChamadaDevolucao& chamada) { Imprime(chamada, kProduto); }

// Both forms run on the same statements: Q_Itens delivers the IPI rate and value in either case,
// and only kProdutoNovo has fields for them.
void ImpressaoNotaDevolucaoValdrusaNovo(const ChamadaDevolucao& chamada) { Imprime(chamada, kProdutoNovo); }

} // namespace tulva::layouts::return_notes
