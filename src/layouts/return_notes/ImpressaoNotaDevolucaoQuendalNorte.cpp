// The QuendalNorte return-note form and the cycle it shares with the Morvelo form.
#include "layouts/return_notes/ImpressaoNotaDevolucaoQuendalNorte.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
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

// The returned products, in the order they were typed.
const char* const Q_Itens = R"(
        SELECT i.id_devolucao_cliente_item, i.sequencial_devolucao_cliente_nota AS id_devolucao_cliente_nota,
               i.sequencial_produto, i.codigo_natureza_operacao, i.quantidade, i.peso, i.valor_unitario,
               CASE WHEN p.codigo_unidade_medida = 'KG' THEN i.peso * i.valor_unitario
                    ELSE i.quantidade * i.valor_unitario END AS valor_total_produto,
               p.codigo_produto, p.descricao_faturamento AS descricao_produto, p.codigo_unidade_medida,
               cf.codigo_classificacao AS classificacao_fiscal, g.codigo_situacao_tributaria, g.observacao,
               isp.desconto, g.aliquota AS aliquota_icms, ns.nota_saida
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

// The entry note's ICMS lines (tax 1, treatment 3) by nature of operation, each once.
const char* const Q_Tributacao = R"(
        SELECT DISTINCT t.codigo_natureza_operacao, t.base_calculo, t.aliquota, t.imposto_creditado,
               substr(t.observacoes, 1, 20) AS observacao
          FROM tulva_mat.tributacao_entrada t
         WHERE t.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)
           AND t.codigo_tipo_imposto = 1
           AND t.codigo_tipo_tributacao = 3
         ORDER BY t.codigo_natureza_operacao, t.aliquota, t.base_calculo, t.imposto_creditado, observacao)";

// The spacing is part of the layout. Printed from column 4, "Base" falls on column 13 and "Valor"
// on column 51, where the rows of the tributacao block start their base and credited tax, so the
// text and those columns have to change together.
const QString kCabecalhoTributacao = u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"_s;

// Draws one return on the current page and leaves page breaks, numbering and marking to the
// caller. The two detail queries belong to the whole job and are bound again here for the current
// row of nota. NotaRecusada can leave this function halfway through a page.
void ImprimeNota(platform::MatrixPrinter& impressora, const LeiauteQuendalNorte& l, platform::Query& nota,
                 platform::Query& itens, platform::Query& tributacao, double numero)
{
    EstadoNota estado;
    // The counter starts one line above the item area because the loop advances it before drawing:
    // with a first line of 22 it starts at 21 and the first product lands on 22.
    estado.inicia(l.primeiraLinhaItem - 1);
    // Must come before the blocks are drawn: texto("NUMERO") in the heading and in the stub both
    // read this entry, so the two places show the same number.
    estado.textos.insert(u"NUMERO"_s, NumeroImpresso(numero));
    ImprimeBloco(impressora, l.cabecalhoNota, Contexto{nota, estado, numero});

    // The products, one a line; past the form's item area the return is refused, so that no row
    // prints over the observation and the totals.
    itens.close();
    // The query still holds the previous return's rows, so it is closed before the new id is bound
    // and opened again to run for this return.
    itens.bind(u"id_devolucao_cliente"_s, nota.field(u"ID_DEVOLUCAO_CLIENTE"_s).value());
    itens.open();
    int linhas = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        // The count goes up before the row is drawn. With a limit of 14 the fourteenth product
        // still prints, and the fifteenth throws before anything of it reaches the page.
        if (++linhas > l.limiteItens) throw NotaRecusada(u"A nota possui mais itens que o permitido!"_s);
        ++estado.linha;
        ImprimeBloco(impressora, l.produto, Contexto{itens, estado, numero});
    }

    // The lines are joined first, so the lengths tested below are those of the text that prints,
    // not of the stored one.
    const QString observacao = frame::JuntaLinhas(nota.field(u"OBSERVACAO"_s).asString());
    // An empty observation prints nothing. The threshold decides only between one call and a
    // possible second one, as the cut below is at 150, not at 120.
    if (observacao.size() <= 120) {
        if (!observacao.isEmpty()) impressora.Imp(l.linhaObservacao, l.colunaObservacao, observacao);
    } else {
        // A text of 130 characters comes through here yet fits whole in the first piece; the
        // second is then empty and is skipped. One of 200 prints 150 characters here and 50 on the
        // next line.
        impressora.Imp(l.linhaObservacao, l.colunaObservacao, observacao.left(150));
        const QString segunda = observacao.mid(150, 300);
        if (!segunda.isEmpty()) impressora.Imp(l.linhaObservacao + 1, l.colunaObservacao, segunda);
    }

    // Drawn from the note's own row, not from the items. The block also holds the stub, so it
    // reaches further down the page than the tax lines printed after it; the drawing order here is
    // not the order of the lines on paper.
    ImprimeBloco(impressora, l.rodape, Contexto{nota, estado, numero});

    impressora.Imp(l.linhaTributacao, l.colunaTributacao, kCabecalhoTributacao);
    // The same counter that placed the products is set to the heading's line, so the first tax row
    // goes one below it: heading on 52, rows from 53.
    estado.linha = l.linhaTributacao;
    tributacao.close();
    tributacao.bind(u"sequencial_nota_entrada"_s, nota.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value());
    tributacao.open();
    for (tributacao.first(); !tributacao.eof(); tributacao.next()) {
        ++estado.linha;
        ImprimeBloco(impressora, l.tributacao, Contexto{tributacao, estado, numero});
    }
}

// Builds the form's table by value. Cells with a fixed line ignore the row counter, while those at
// item take the line that ImprimeNota has just advanced to.
LeiauteQuendalNorte QuendalNorte()
{
    // The line numbers depend on one another: 14 rows from 22 end on 35, the observation takes 36
    // and 37, and the totals start on 40. Raising the item limit without moving the observation
    // would let products print over it. Designated initializers must also keep the order in which
    // the struct declares its members.
    return LeiauteQuendalNorte{
        .geometria = {66, 166, LinesPerInch::Seis, Pitch::S20cpp, std::nullopt, std::nullopt},
        .cabecalho = Cabecalho::Simples,
        .marcaCancelada = false,
        .primeiraLinhaItem = 22,
        .limiteItens = 14,
        .linhaObservacao = 36,
        .colunaObservacao = 11,
        .linhaTributacao = 52,
        .colunaTributacao = 4,
        .cabecalhoNota = {
            {2,  101, padrao,    literal("XX")},
            {2,  145, expandido, texto("NUMERO")},
            {7,  2,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
            {7,  51,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
            {10, 2,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
            {10, 110, padrao,    documento("CGC_CLIENTE")},
            {10, 145, padrao,    campo("DATA_EMISSAO")},
            {12, 2,   padrao,    campo("ENDERECO_CLIENTE")},
            {12, 90,  padrao,    campo("BAIRRO_CLIENTE")},
            {12, 123, padrao,    campo("CEP_CLIENTE")},
            {12, 145, padrao,    campo("DATA_ENTRADA")},
            {14, 2,   padrao,    campo("CIDADE_CLIENTE")},
            {14, 64,  padrao,    campo("FONE_CLIENTE")},
            {14, 94,  padrao,    campo("UF_CLIENTE")},
            {14, 110, padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
        },
        .produto = {
            {item, 2,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
            {item, 11,  padrao, campo("DESCRICAO_PRODUTO", corte(53))},
            {item, 86,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
            {item, 91,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
            {item, 97,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
            {item, 105, padrao, mascara("PESO", "#,###,###.000", retRec(12))},
            {item, 117, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", retRec(10))},
            {item, 138, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", retRec(10))},
            {item, 157, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
        },
        .rodape = {
            {40, 12,  padrao,    mascara("BASE_ICMS", "###,###,##0.00")},
            {40, 44,  padrao,    mascara("IMPOSTO_ICMS", "###,###,##0.00")},
            {40, 80,  padrao,    literal("0,00")}, // the ICMS substitution's base and value, not read
            {40, 110, padrao,    literal("0,00")},
            {40, 138, padrao,    mascara("TOTAL_PRODUTOS", "###,###,##0.00")},
            {42, 12,  padrao,    mascara("FRETE", "###,###,##0.00")},
            {42, 44,  padrao,    literal("0,00")}, // insurance
            {42, 80,  padrao,    mascara("DESPESAS_ACESSORIAS", "###,###,##0.00")},
            {42, 110, padrao,    mascara("VALOR_TOTAL_IPI", "###,###,##0.00")},
            {42, 138, padrao,    mascara("VALOR_TOTAL", "###,###,##0.00")},
            {45, 4,   padrao,    campo("RAZAO_SOCIAL_TRANSPORTADORA")},
            {45, 94,  padrao,    campo("TIPO_FRETE")},
            {45, 103, comp12,    campo("PLACA_VEICULO")},
            {45, 128, padrao,    campo("CGC_TRANSPORTADORA")},
            {47, 4,   padrao,    campo("ENDERECO_TRANSPORTADORA")},
            {47, 82,  padrao,    campo("CIDADE_TRANSPORTADORA")},
            {47, 120, padrao,    campo("UF_TRANSPORTADORA")},
            {47, 128, padrao,    campo("INSCRICAO_ESTADUAL_TRANSP")},
            {49, 15,  padrao,    literal("0")}, // the volumes: this form prints none
            {49, 34,  padrao,    campo("ESPECIE_VOLUMES")},
            {49, 116, padrao,    mascara("PESO_BRUTO", "###.000")},
            {49, 142, padrao,    mascara("PESO_LIQUIDO", "###.000")},
            {61, 142, expandido, texto("NUMERO")},
        },
        .tributacao = {
            {item, 4,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
            {item, 13, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
            {item, 26, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
            {item, 51, padrao, mascara("IMPOSTO_CREDITADO", "#,###,##0.00", alinhaDireita(12))},
            {item, 68, padrao, mascara("ALIQUOTA", "##0.00")},
        },
    };
}

} // namespace

// Runs the whole job for whichever layout it is given: ask, set the geometry, open the job, then
// number, draw and mark each return in turn. What differs between the forms that share it comes in
// through l.
void ImprimeNotasQuendalNorte(const ChamadaDevolucao& chamada, const LeiauteQuendalNorte& l)
{
    // A call without a screen skips the question and goes straight on to print.
    if (chamada.tela && !chamada.tela->confirmaImpressao()) return;
    platform::Connection& banco = frame::Data_Base();
    platform::MatrixPrinter& impressora = chamada.impressora;
    AplicaGeometria(impressora, l.geometria);
    TrabalhoImpressao trabalho(impressora, banco);
    // A preview printed from is a printed job: its unit is kept only then.
    if (!trabalho.Abre(Dialogo::SemDialogo, nullptr, true)) return;

    platform::Database& base = frame::DataModule_Library->Data_Base;
    platform::Query notas(base), itens(base), tributacao(base);
    // Both statements are set once for the job; ImprimeNota changes only their parameters from one
    // return to the next.
    itens.setSql(QString::fromUtf8(Q_Itens));
    tributacao.setSql(QString::fromUtf8(Q_Tributacao));
    try {
        // Opened only after the job is, so a job that does not open reads no return. An empty
        // selection skips the loop and still reaches Fecha.
        AbreCabecalho(banco, notas, chamada, l.cabecalho);
        std::unique_ptr<platform::Statement> marcacao;
        bool primeira = true;
        for (notas.first(); !notas.eof(); notas.next()) {
            // The break comes before every return but the first, so the job neither starts nor
            // ends with a blank page.
            if (!primeira) impressora.Novapagina();
            primeira = false;
            const QString situacao = notas.field(u"SITUACAO"_s).asString();
            // "I" is never marked, whatever the layout says. "C" is marked only where
            // marcaCancelada is set, so on the QuendalNorte form it is not, and other situations
            // are marked on both settings.
            const bool marcada = situacao != u"I" && (l.marcaCancelada || situacao != u"C");
            // The flag that chooses the number also decides the marking below, so a number taken
            // from the form serial is the one recorded. It is needed before drawing because the
            // heading already prints it.
            const double numero = NumeroDevolucao(banco, marcada, notas.field(u"CODIGO_EMPRESA"_s).value(),
                                                  notas.field(u"NOTA_ENTRADA"_s).asFloat());
            // Drawing comes before marking: a return refused for too many items throws here, and
            // its marking is not executed.
            ImprimeNota(impressora, l, notas, itens, tributacao, numero);
            if (marcada) {
                // Prepared at the first return that needs it and reused for the rest; a job with
                // nothing to mark does not prepare it.
                if (!marcacao) marcacao = banco.prepare(TextoMarcacaoDevolucao());
                marcacao->exec({{u"nota"_s, numero},
                                {u"empresa"_s, notas.field(u"CODIGO_EMPRESA"_s).value()},
                                {u"id_devolucao_cliente"_s, notas.field(u"ID_DEVOLUCAO_CLIENTE"_s).value()}});
            }
        }
        notas.close();
        itens.close();
        tributacao.close();
    } catch (const NotaRecusada& recusa) {
        // Only a refused return is handled here. Other exceptions pass through to the caller.
        EncerraRecusada(trabalho, recusa);
    }
    trabalho.Fecha();
}

void ImpressaoNotaDevolucaoQuendalNorte(const ChamadaDevolucao& chamada)
{
    // Built at the first call and kept for later ones; the table holds no data of any return, so
    // sharing it between jobs is sound.
    static const LeiauteQuendalNorte leiaute = QuendalNorte();
    ImprimeNotasQuendalNorte(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
