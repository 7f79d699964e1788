// The Dolmirae return-note form.
#include "layouts/return_notes/ImpressaoNotaDevolucaoDolmira.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/return_notes/NumeracaoDevolucao.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// The returned products by code, each line's total its quantity times its unit value.
const char* const Q_Itens = R"(
        SELECT i.id_devolucao_cliente_item, i.sequencial_devolucao_cliente_nota AS id_devolucao_cliente_nota,
               i.sequencial_produto, i.codigo_natureza_operacao, i.quantidade, i.peso, i.valor_unitario,
               i.quantidade * i.valor_unitario AS valor_total_produto,
               p.codigo_produto, p.descricao_faturamento AS descricao_produto, p.codigo_unidade_medida,
               cf.codigo_classificacao, g.codigo_situacao_tributaria, g.observacao, g.aliquota AS aliquota_icms,
               isp.desconto, ns.nota_saida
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
         ORDER BY p.codigo_produto, i.id_devolucao_cliente_item)";

// The volumes of the outgoing notes the return refers to.
const char* const Q_Volumes = R"(
        SELECT sum(ns.quantidade_volumes) AS volumes
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric))";

// The references print only while the classification table has a row.
const char* const Q_Classificacao = "SELECT 1 FROM tulva_fis.classificacao_fiscal LIMIT 1";

// Sets only SITUACAO, where the frame's marking also writes the entry number and the company's
// sequence. The statement carries no condition of its own, so the caller tests for "C" before
// running it; a return already at "I" is simply set to "I" again.
const char* const Q_Marcacao = R"(
        UPDATE tulva_ven.devolucao_cliente SET situacao = 'I'
         WHERE sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric))";

// Serves a return's first page and its continued pages alike. NUMERO, CEP and HORA come from the
// state's texts, not from the row, so the two kinds of page can show different values through one
// block; all three must be set before it prints. DATA_ENTRADA is cut to ten characters, which
// holds a date with a four-digit year and drops the time after it.
const Bloco kCabecalho = {
    {2,  109, padrao, literal("X")},
    {3,  124, padrao, texto("NUMERO")},
    {7,  2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(25))},
    {7,  47,  padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2,   padrao, campo("RAZAO_SOCIAL_CADASTRO")},
    {10, 90,  padrao, documento("CGC_CADASTRO")},
    {10, 125, padrao, campo("DATA_EMISSAO")},
    {12, 2,   padrao, campo("ENDERECO_CLIENTE")},
    {12, 65,  padrao, campo("BAIRRO_CLIENTE")},
    {12, 104, padrao, texto("CEP")},
    {12, 125, padrao, campo("DATA_ENTRADA", corte(10))},
    {14, 2,   padrao, campo("CIDADE_CLIENTE")},
    {14, 84,  padrao, campo("UF_CLIENTE")},
    {14, 90,  padrao, campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {14, 126, padrao, texto("HORA")},
};

// `item` is the line ImprimeItensComObservacao has reached. That routine also adds up
// VALOR_TOTAL_PRODUTO for the carried total, so the alias in Q_Itens has to stay even if the
// column here moves. The widths keep neighbours apart: the code fills columns 1 to 8, the
// description 10 to 59, the classification starts at 62.
const Bloco kProduto = {
    {item, 1,   padrao, campo("CODIGO_PRODUTO", alinhaDireita(8))},
    {item, 10,  padrao, campo("DESCRICAO_PRODUTO", corte(50))},
    {item, 62,  padrao, campo("CODIGO_CLASSIFICACAO")},
    {item, 67,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 74,  padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 84,  padrao, mascara("QUANTIDADE", "##0.000#", alinhaDireita(10))},
    {item, 95,  padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", alinhaDireita(10))},
    {item, 115, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", alinhaDireita(11))},
    {item, 132, padrao, aliquotaInteira("ALIQUOTA_ICMS", "###%", alinhaDireita(5))},
};

// A page the return goes on from: the totals and carrier boxes crossed out, the number.
const Bloco kPreenchimento = {
    {42, 14,  padrao, literal("******")}, {42, 40,  padrao, literal("******")}, {42, 63,  padrao, literal("******")},
    {42, 93,  padrao, literal("******")}, {42, 123, padrao, literal("******")},
    {44, 14,  padrao, literal("******")}, {44, 40,  padrao, literal("******")}, {44, 63,  padrao, literal("******")},
    {44, 93,  padrao, literal("******")}, {44, 123, padrao, literal("******")},
    {47, 6,   padrao, literal("****************")},
    {47, 82,  padrao, literal("***")}, {47, 102, padrao, literal("***")},
    {47, 87,  padrao, literal("********")}, {47, 114, padrao, literal("********")},
    {49, 6,   padrao, literal("****************")}, {49, 65, padrao, literal("****************")},
    {49, 102, padrao, literal("***")},
    {49, 114, padrao, literal("*********")},
    {51, 6,   padrao, literal("***")},
    {51, 28,  padrao, literal("*****")},
    {51, 103, padrao, literal("*******")}, {51, 127, padrao, literal("*******")},
    {63, 124, padrao, texto("NUMERO")},
};

// Printed once a return, after its items, so it lands on the last page; the pages before it get
// kPreenchimento in the same boxes. The amounts come from the header row and cover the whole
// return, not the page. VOLUMES is a state text filled in just before this block prints.
const Bloco kRodape = {
    {42, 10,  padrao, mascara("BASE_ICMS", "###,###,##0.00", alinhaDireita(15))},
    {42, 35,  padrao, mascara("IMPOSTO_ICMS", "###,###,##0.00", alinhaDireita(15))},
    {42, 72,  padrao, literal("0,00")}, // the ICMS substitution's base and value, not read
    {42, 99,  padrao, literal("0,00")},
    {42, 114, padrao, mascara("TOTAL_PRODUTOS", "###,###,##0.00", alinhaDireita(21))},
    {44, 10,  padrao, mascara("FRETE", "###,###,##0.00", alinhaDireita(15))},
    {44, 72,  padrao, literal("0,00")},
    {44, 91,  padrao, mascara("VALOR_TOTAL_IPI", "###,###,##0.00", alinhaDireita(15))},
    {44, 114, padrao, mascara("VALOR_TOTAL", "###,###,##0.00", alinhaDireita(21))},
    {47, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 81,  padrao, campo("TIPO_FRETE")},
    {47, 85,  padrao, campo("PLACA_VEICULO")},
    {47, 107, padrao, campo("CGC_TRANSPORTADORA")},
    {49, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 64,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 101, padrao, campo("UF_TRANSPORTADORA")},
    {49, 107, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 4,   padrao, texto("VOLUMES")},
    {51, 21,  padrao, campo("ESPECIE_VOLUMES")},
    {51, 103, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {51, 126, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
    {62, 124, padrao, texto("NUMERO")},
};

const DescricaoContinuacao kContinuacao = {
    .capacidade = 18,
    .linhaInicial = 20,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::NaoZero,
    .preenchimento = &kPreenchimento,
};

// An item's observation takes columns 15 to 94 of the line below it; longer text is cut, not
// wrapped, so that an item never needs more than two slots.
constexpr int kColunaObservacaoItem = 15, kLarguraObservacaoItem = 80;
constexpr int kColunaObservacao = 30, kLarguraObservacao = 80, kPrimeiraObservacao = 36;
constexpr int kPrimeiraReferencia = 53, kUltimaReferencia = 57, kColunaReferencias = 23;

} // namespace

// Runs a cycle of its own instead of ImprimeNotasDevolucao, because its returns can run over
// several pages and are marked differently. It borrows the frame's pieces: the header query, the
// reference text, the item and observation printing. Statements are prepared once, then bound anew
// for each return, and the markings go into the unit of the print job, which the closing call at
// the end completes.
void ImpressaoNotaDevolucaoDolmira(const ChamadaDevolucao& chamada)
{
    platform::Connection& banco = frame::Data_Base();
    platform::MatrixPrinter& impressora = chamada.impressora;
    // The geometry is set before the job opens. The two empty settings leave the host's values in
    // place.
    AplicaGeometria(impressora, {66, 140, LinesPerInch::Seis, Pitch::S12cpp, std::nullopt, std::nullopt});
    TrabalhoImpressao trabalho(impressora, banco);
    // When the job does not open, the call ends here, before any return is read or marked.
    if (!trabalho.Abre(Dialogo::Nenhum)) return;

    platform::Database& base = frame::DataModule_Library->Data_Base;
    platform::Query notas(base), itens(base), referencias(base);
    itens.setSql(QString::fromUtf8(Q_Itens));
    referencias.setSql(TextoReferenciasDevolucao());
    const auto volumes = banco.prepare(QString::fromUtf8(Q_Volumes));
    const auto classificacao = banco.prepare(QString::fromUtf8(Q_Classificacao));
    const auto marcacao = banco.prepare(QString::fromUtf8(Q_Marcacao));
    // Taken once before the cycle, so the first page of every return in the call shows the same
    // time.
    const QString hora = HoraImpressa(banco).toString(u"hh:mm:ss"_s);

    // Opcional goes with kCabecalho, which prints the customer's own name and document: with
    // Obrigatoria, returns of customers without an entity would drop out of the selection. Simples
    // is enough because the footer prints the substitution amounts as fixed "0,00".
    AbreCabecalho(banco, notas, chamada, Cabecalho::Simples, std::nullopt, OrdemCabecalho::PorNotaEntrada,
                  EntidadeCabecalho::Opcional);
    bool primeira = true;
    for (notas.first(); !notas.eof(); notas.next()) {
        // The page is advanced before each return but the first, so the job neither starts nor
        // ends with an empty page.
        if (!primeira) impressora.Novapagina();
        primeira = false;
        const QVariant devolucao = notas.field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
        const double numero = notas.field(u"NOTA_ENTRADA"_s).asFloat();

        // A fresh state for each return keeps page counts, carried totals and texts of the
        // previous one from leaking into it.
        EstadoNota estado;
        estado.textos.insert(u"NUMERO"_s, NumeroImpresso(numero));
        estado.textos.insert(u"CEP"_s, notas.field(u"CEP_CLIENTE"_s).asString());
        estado.textos.insert(u"HORA"_s, hora);
        // Captures by reference: a block prints the state's texts as they stand at the moment of
        // the call, so a text must be inserted before the block that shows it.
        const auto imprime = [&](const Bloco& b) { ImprimeBloco(impressora, b, Contexto{notas, estado, numero}); };
        imprime(kCabecalho);
        // A continued page's header: the CEP with its hyphen, the entry's time.
        const auto cabecalho = [&] {
            // Replaces the first page's text for the rest of this return: "12345678" becomes
            // "12345-678". The footer does not use CEP or HORA, so nothing has to be restored.
            estado.textos.insert(u"CEP"_s, CepComHifen(notas.field(u"CEP_CLIENTE"_s).asString()));
            estado.textos.insert(u"HORA"_s, HoraDaEntrada(notas.field(u"DATA_ENTRADA"_s).value()));
            imprime(kCabecalho);
        };

        // Closing first discards the previous return's rows before the new key is bound and the
        // query opened again.
        itens.close();
        itens.bind(u"id_devolucao_cliente"_s, devolucao);
        itens.open();
        // The pages call back into these two lambdas for the filler and the next header. Both
        // refer to locals of this iteration, so the object must not outlive it.
        PaginasNota paginas(kContinuacao, estado, {&impressora, imprime, cabecalho});
        ImprimeItensComObservacao(impressora, estado, paginas, itens, kProduto, numero, kColunaObservacaoItem,
                                  kLarguraObservacaoItem);
        // Comes after the items, so it prints on whichever page the last item ended.
        ImprimeObservacaoDevolucao(impressora, notas.field(u"OBSERVACAO"_s).asString(), kPrimeiraObservacao,
                                   kColunaObservacao, kLarguraObservacao);

        const platform::Result v = volumes->exec({{u"id_devolucao_cliente"_s, devolucao}});
        // A sum without grouping yields one row even when nothing matches, with a null in it; the
        // null test turns that into an empty cell. Two notes of 3 and 4 volumes print "7".
        estado.textos.insert(u"VOLUMES"_s, v.rowCount() == 0 || v.isNull(0, 0) ? QString() : FloatToStr(v.value(0, 0).toDouble()));
        imprime(kRodape);

        // The referred notes, while the classification table has a row.
        referencias.close();
        referencias.bind(u"id_devolucao_cliente"_s, devolucao);
        referencias.open();
        referencias.first();
        // The order of the tests spares the classification query for a return without references.
        if (!referencias.eof() && classificacao->exec({}).rowCount() > 0) {
            impressora.Imp(kPrimeiraReferencia, kColunaReferencias, u"ENTRADA DEVOLUCAO REFERENTE A:"_s);
            for (int linha = kPrimeiraReferencia + 1; linha <= kUltimaReferencia && !referencias.eof(); ++linha) {
                impressora.Imp(linha, kColunaReferencias,
                               u"NOTA FISCAL Nro. "_s + TextoDoCampo(referencias.field(u"NOTA_SAIDA"_s)) + u" EMITIDA EM: "_s
                                   + TextoDoCampo(referencias.field(u"DATA_EMISSAO"_s)));
                referencias.next();
            }
        }
        referencias.close();

        // Tested on the header row while it is still current, before the cycle moves on. A return
        // at "C" is printed but keeps its state.
        if (notas.field(u"SITUACAO"_s).asString() != u"C") marcacao->exec({{u"id_devolucao_cliente"_s, devolucao}});
    }
    notas.close();
    itens.close();
    // Reached only when every return has printed; an exception in the cycle leaves the function
    // without this call. An empty selection also arrives here, with nothing printed.
    trabalho.Fecha();
}

} // namespace tulva::layouts::return_notes
