// The Tramesk return-note forms (Tramesk, its company 6's form, TrameskCP): one run over a form's
// tables, a return on the kit's continuation pages.
#include "layouts/return_notes/ImpressaoNotaDevolucaoTramesk.h"

#include "frame/Rotinas.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>
#include <optional>

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

namespace {

using platform::LinesPerInch;
using platform::Pitch;

const char* const kValor = "###,###,##0.00";

// A form's tables beside the frame's.
struct FormaTramesk {
    // The members are references, so a form owns none of its tables; they are bound to namespace
    // constants, which live as long as the forms that name them.
    const Bloco& cabecalho;     // title, nature and party: every page
    const Bloco& produto;
    const Bloco& rodape;        // taxes and carrier: the last page
    // Must be the very object that paginas.preenchimento points to: Corpo recognises a page break
    // by comparing addresses, so an equal copy in either place would print the asterisks but lose
    // the "Folha" line and the foot number.
    const Bloco& continuacao;   // a page left for another: authorization text, asterisks, number
    int linhaFolha, colunaFolha; // "Folha NN / NN"
    const Bloco& pe;            // the number at the foot of every page
    const DescricaoContinuacao& paginas;
    bool serieFormulario;       // TrameskCP's numbering under controla_formulario 0
};

const Bloco kDesconto = {
    {item, 12,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 120, padrao, quando(maiorQueZero("VALOR_DESCONTO"), mascara("VALOR_DESCONTO", "#,0.00", retRec(10)))},
};

constexpr int kColunaImprimeLinhas = 2;
// One less than the 14 of capacidade, because a continued page gives one of its lines to "DE
// TRANSPORTE". The first page does hold 14 rows, but its fourteenth ends the page even when no row
// follows, so 13 rows make one page and 14 make two. A change of capacidade must be carried over
// here.
constexpr int kLinhasPorFolha = 13; // the page count's rows a page

QString Marca() { return platform::setting(u"devolucoes/marca_tramesk"_s); }
Conteudo marca()
{
    // The tables are built during static initialization, so the setting is read inside the lambda,
    // when the footer prints, and not while the table is being filled.
    return [](const Contexto&) { return Marca(); };
}

Conteudo autorizacao() { return literal("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"); }

constexpr LinhaTransporte kATransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28};
constexpr LinhaTransporte kDeTransporte = {"DE TRANSPORTE .....  ", "###,##0.00", 10};

// ---- Tramesk

const Bloco kCabecalhoTramesk = {
    {4,  123, padrao,    literal("XX")},
    {4,  144, expandido, texto("NUMERO")},
    {9,  2,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  49,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
    {12, 2,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
    {12, 104, padrao,    documento("CGC_CLIENTE")},
    {12, 148, padrao,    campo("DATA_EMISSAO")},
    {14, 4,   padrao,    campo("ENDERECO_CLIENTE")},
    {14, 90,  padrao,    campo("BAIRRO_CLIENTE")},
    {14, 124, padrao,    campo("CEP_CLIENTE")},
    {14, 148, padrao,    campo("DATA_ENTRADA")},
    {16, 4,   padrao,    campo("CIDADE_CLIENTE")},
    {16, 66,  padrao,    campo("FONE_CLIENTE")},
    {16, 95,  padrao,    campo("UF_CLIENTE")},
    {16, 106, padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
};

const Bloco kProdutoTramesk = {
    {item, 2,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 12,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 55,  padrao, mascara("PESO", "#,###,###.000", retRec(12))},
    {item, 75,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 81,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 87,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 100, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 120, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, retRec(10))},
    {item, 136, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
};

// Taxes on 39 and 41, the carrier on 44, 46 and 48 (TrameskCP moves them three lines down).
const Bloco kRodapeTramesk = {
    {39, 12,  padrao, mascara("BASE_ICMS", kValor)},
    {39, 44,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {39, 80,  padrao, literal("0,00")},
    {39, 110, padrao, literal("0,00")},
    {39, 138, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {41, 12,  padrao, mascara("FRETE", kValor)},
    {41, 44,  padrao, literal("0,00")},
    {41, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {41, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {41, 138, padrao, mascara("VALOR_TOTAL", kValor)},
    {44, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {44, 98,  padrao, campo("TIPO_FRETE")},
    {44, 102, comp12, campo("PLACA_VEICULO")},
    {44, 128, padrao, campo("CGC_TRANSPORTADORA")},
    {46, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {46, 82,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {46, 120, padrao, campo("UF_TRANSPORTADORA")},
    {46, 128, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {48, 12,  padrao, campo("QUANTIDADE_VOLUMES")},
    {48, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {48, 96,  padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {48, 118, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
    {48, 50,  padrao, marca()},
};

// A page left for another: the authorization text and the asterisks of the taxes and carrier
// boxes; the "Folha" line and the number the form adds.
const Bloco kAsteriscosTramesk = {
    {39, 12, padrao, literal("******")}, {39, 44, padrao, literal("******")}, {39, 80, padrao, literal("******")},
    {39, 110, padrao, literal("******")}, {39, 138, padrao, literal("******")},
    {41, 12, padrao, literal("******")}, {41, 44, padrao, literal("******")}, {41, 80, padrao, literal("******")},
    {41, 110, padrao, literal("******")}, {41, 138, padrao, literal("******")},
    {44, 2, padrao, literal("****************")}, {44, 98, padrao, literal("**")}, {44, 102, padrao, literal("********")},
    {44, 128, padrao, literal("********")},
    {46, 2, padrao, literal("****************")}, {46, 82, padrao, literal("****************")},
    {46, 120, padrao, literal("***")}, {46, 128, padrao, literal("*********")},
    {48, 12, padrao, literal("***")}, {48, 20, padrao, literal("*****")}, {48, 116, padrao, literal("*******")},
    {48, 142, padrao, literal("*******")},
};
const Bloco kContinuacaoTramesk = kAsteriscosTramesk.trocando({{36, 12, padrao, autorizacao()}});

// Rows from 20; a continued page's from 21, "DE TRANSPORTE" there once the total is above 0.
const DescricaoContinuacao kPaginasTramesk = {
    .capacidade = 14,
    .linhaInicial = 19,
    .linhaContinuacao = 20,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kContinuacaoTramesk,
    .quebraAposUltima = true,
    .aTransportarPorUltimo = true,
};

const Bloco kPeTramesk = {{62, 144, expandido, texto("NUMERO")}};

const FormaTramesk kTramesk = {kCabecalhoTramesk, kProdutoTramesk, kRodapeTramesk, kContinuacaoTramesk, 56, 2, kPeTramesk,
                               kPaginasTramesk, false};

// ---- Company 6's form

const Bloco kCabecalhoQuimica = {
    {4,  108, padrao,    literal("XX")},
    {4,  144, expandido, texto("NUMERO")},
    {9,  5,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  50,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
    {12, 5,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
    {12, 105, padrao,    documento("CGC_CLIENTE")},
    {12, 148, padrao,    campo("DATA_EMISSAO")},
    {14, 5,   padrao,    campo("ENDERECO_CLIENTE")},
    {14, 90,  padrao,    campo("BAIRRO_CLIENTE")},
    {14, 124, padrao,    campo("CEP_CLIENTE")},
    {14, 148, padrao,    campo("DATA_ENTRADA")},
    {16, 5,   padrao,    campo("CIDADE_CLIENTE")},
    {16, 66,  padrao,    campo("FONE_CLIENTE")},
    {16, 96,  padrao,    campo("UF_CLIENTE")},
    {16, 106, padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
};

// ALIQUOTA_IPI and VALOR_IPI come from the columns TextoItensQuimica adds, so this table has to go
// with that statement. Rows without a product still print from column 12, through the shared
// kDesconto.
const Bloco kProdutoQuimica = {
    {item, 6,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 22,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 67,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 75,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 82,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 97,  padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 112, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, retRec(10))},
    {item, 135, padrao, mascara("ALIQUOTA_ICMS", "#0")},
    {item, 142, padrao, mascara("ALIQUOTA_IPI", "#0")},
    {item, 150, padrao, mascara("VALOR_IPI", kValor)},
};

const Bloco kRodapeQuimica = {
    {39, 12,  padrao, mascara("BASE_ICMS", kValor)},
    {39, 44,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {39, 80,  padrao, literal("0,00")},
    {39, 110, padrao, literal("0,00")},
    {39, 138, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {41, 12,  padrao, mascara("FRETE", kValor)},
    {41, 44,  padrao, literal("0,00")},
    {41, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {41, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {41, 138, padrao, mascara("VALOR_TOTAL", kValor)},
    {44, 4,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {44, 100, padrao, campo("TIPO_FRETE")},
    {44, 104, comp12, campo("PLACA_VEICULO")},
    {44, 128, padrao, campo("CGC_TRANSPORTADORA")},
    {46, 4,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {46, 84,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {46, 122, padrao, campo("UF_TRANSPORTADORA")},
    {46, 128, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {48, 12,  padrao, campo("QUANTIDADE_VOLUMES")},
    {48, 21,  padrao, campo("ESPECIE_VOLUMES")},
    {48, 52,  padrao, marca()},
};

// Written out because several carrier boxes stand two columns further right than the Tramesk ones
// (98 to 100, 82 to 84), while deslocando moves lines. The asterisks have to follow the columns of
// kRodapeQuimica by hand.
const Bloco kContinuacaoQuimica = {
    {37, 12, padrao, autorizacao()},
    {39, 12, padrao, literal("******")}, {39, 44, padrao, literal("******")}, {39, 80, padrao, literal("******")},
    {39, 110, padrao, literal("******")}, {39, 138, padrao, literal("******")},
    {41, 12, padrao, literal("******")}, {41, 44, padrao, literal("******")}, {41, 80, padrao, literal("******")},
    {41, 110, padrao, literal("******")}, {41, 138, padrao, literal("******")},
    {44, 4, padrao, literal("****************")}, {44, 100, padrao, literal("**")}, {44, 104, padrao, literal("********")},
    {44, 128, padrao, literal("********")},
    {46, 4, padrao, literal("****************")}, {46, 84, padrao, literal("****************")},
    {46, 122, padrao, literal("***")}, {46, 128, padrao, literal("*********")},
    {48, 12, padrao, literal("***")}, {48, 22, padrao, literal("*****")}, {48, 118, padrao, literal("*******")},
    {48, 144, padrao, literal("*******")},
};

// Rows from 20 on every page; "DE TRANSPORTE" on 20 of a continued page.
const DescricaoContinuacao kPaginasQuimica = {
    .capacidade = 14,
    .linhaInicial = 19,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kContinuacaoQuimica,
    .quebraAposUltima = true,
    .aTransportarPorUltimo = true,
};

const Bloco kPeQuimica = {{62, 142, expandido, texto("NUMERO")}};

const FormaTramesk kQuimica = {kCabecalhoQuimica, kProdutoQuimica, kRodapeQuimica, kContinuacaoQuimica, 56, 3, kPeQuimica,
                               kPaginasQuimica, false};

// ---- TrameskCP: the header lower, taxes and carrier three lines down

const Bloco kCabecalhoCP = {
    {8,  102, padrao,    literal("XX")},
    {4,  144, expandido, texto("NUMERO")},
    {14, 2,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {14, 49,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
    {17, 2,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
    {17, 104, padrao,    documento("CGC_CLIENTE")},
    {17, 148, padrao,    campo("DATA_EMISSAO")},
    {19, 4,   padrao,    campo("ENDERECO_CLIENTE")},
    {19, 79,  padrao,    campo("BAIRRO_CLIENTE")},
    {19, 124, padrao,    campo("CEP_CLIENTE")},
    {19, 148, padrao,    campo("DATA_ENTRADA")},
    {21, 4,   padrao,    campo("CIDADE_CLIENTE")},
    {21, 66,  padrao,    campo("FONE_CLIENTE")},
    {21, 95,  padrao,    campo("UF_CLIENTE")},
    {21, 106, padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
};

const Bloco kProdutoCP = {
    {item, 2,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 12,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 72,  padrao, mascara("PESO", "#,###,###.000", retRec(12))},
    {item, 88,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 94,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 99,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 119, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 145, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, retRec(10))},
    {item, 156, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
};

const Bloco kRodapeCP = kRodapeTramesk.trocando({{48, 96, padrao, {}}, {48, 118, padrao, {}}}).deslocando(3);
// The authorization text on 40: a full first page's carry-over takes line 39 from column 28, and
// on paper two texts on the same columns strike over each other.
const Bloco kContinuacaoCP = kAsteriscosTramesk.deslocando(3).trocando({{40, 12, padrao, autorizacao()}});

// Rows from 25; a continued page's from 22, "DE TRANSPORTE" on 22 once the total is above 0.
const DescricaoContinuacao kPaginasCP = {
    .capacidade = 14,
    .linhaInicial = 24,
    .linhaContinuacao = 21,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kContinuacaoCP,
    .quebraAposUltima = true,
    .aTransportarPorUltimo = true,
};

const Bloco kPeCP = {{63, 144, expandido, texto("NUMERO")}};

// "Folha" goes on 52, between the carrier's last line, 51, and the first referred note on 53. The
// closing true makes this the one form that can take a number other than the entry note's.
const FormaTramesk kCP = {kCabecalhoCP, kProdutoCP, kRodapeCP, kContinuacaoCP, 52, 2, kPeCP, kPaginasCP, true};

// The items: the frame's two parts, then each referred note's body observation in pieces of 130
// (1-130, 131-260, 261-390), the rows without a product in a fixed order: the discounts, then
// each note's pieces in sequence.
QString TextoItensTramesk(const LeiauteDevolucao& l)
{
    // The second part is matched to the frame's by position, so a column added to
    // TextoItensDevolucao needs a value here too, with the observation kept in thirteenth place.
    // PostgreSQL sorts the null product codes last, and ordem_nota, 0 for the frame's rows, keeps
    // the observations behind discounts that tie on the earlier keys. A piece is made only when
    // the text reaches it: 130 characters give one, 131 give two, and of 400 the last 10 are not
    // read. A null or empty observation gives no row.
    return uR"(SELECT u.* FROM (
        SELECT f.*, CAST(0 AS numeric) AS ordem_nota, 0 AS parte
          FROM ()"_s + TextoItensDevolucao(l) + uR"() f
        UNION ALL
        SELECT 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL,
               substr(ns.observacoes_corpo, (k.parte - 1) * 130 + 1, 130), 0, 0, 0, 0,
               dn.sequencial_devolucao_cliente_nota, k.parte
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
          CROSS JOIN generate_series(1, 3) AS k(parte)
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
           AND length(ns.observacoes_corpo) > (k.parte - 1) * 130) u
         ORDER BY u.codigo_produto, u.id_devolucao_cliente_item, u.ordem_nota, u.parte)"_s;
}

// Company 6's items: the same with the referred item's IPI value and the product's IPI rate (0
// on the rows without a product).
QString TextoItensQuimica(const LeiauteDevolucao& l)
{
    // The left joins keep the discount and observation rows, for which the product condition
    // matches nothing and coalesce gives 0. The inner ORDER BY does not bind the order after the
    // joins, so the same keys are repeated outside; without them products, discounts and pieces
    // could come mixed.
    return uR"(SELECT t.*, coalesce(isp.valor_ipi, 0) AS valor_ipi, coalesce(p.aliquota_ipi, 0) AS aliquota_ipi
          FROM ()"_s + TextoItensTramesk(l) + uR"() t
          LEFT JOIN tulva_ven.devolucao_cliente_nota dn ON dn.sequencial_devolucao_cliente_nota = t.id_devolucao_cliente_nota
          LEFT JOIN tulva_ven.item_saida_produto isp ON isp.sequencial_nota_saida = dn.sequencial_nota_saida
                                                    AND isp.sequencial_produto = t.sequencial_produto
                                                    AND t.codigo_produto IS NOT NULL
          LEFT JOIN tulva_ven.produto p ON p.sequencial_produto = t.sequencial_produto AND t.codigo_produto IS NOT NULL
         ORDER BY t.codigo_produto, t.id_devolucao_cliente_item, t.ordem_nota, t.parte)"_s;
}

// TrameskCP's number under controla_formulario 0 for a return not printed before: one more than
// the company's greatest entry or outgoing note of series "6" and species "NF" (1 without any),
// and never one an earlier return of the call took.
double ProximoNumero(const NotaDevolucao& n)
{
    const QVariant empresa = n.nota.field(u"CODIGO_EMPRESA"_s).isNull() ? QVariant(0) : n.nota.field(u"CODIGO_EMPRESA"_s).value();
    // greatest skips nulls in PostgreSQL, so one table without such notes does not hide the
    // other's maximum, and coalesce matters only when both have none: entry 120 and outgoing 135
    // give 136, entry 120 alone gives 121, none gives 1.
    const QVariant proximo = frame::Data_Base().scalar(uR"(
        SELECT coalesce(greatest(
                   (SELECT max(ne.nota_entrada) FROM tulva_mat.nota_entrada ne
                     WHERE ne.codigo_empresa = CAST(:codigo_empresa AS numeric) AND ne.serie = '6' AND ne.especie = 'NF'),
                   (SELECT max(ns.nota_saida) FROM tulva_mat.nota_saida ns
                     WHERE ns.codigo_empresa = CAST(:codigo_empresa AS numeric) AND ns.serie = '6' AND ns.especie = 'NF')),
               0) + 1 AS numero_nota)"_s,
                                                       {{u"codigo_empresa"_s, empresa}});
    // The company is part of the key, so that returns of different companies in one call don't
    // push each other's numbers on.
    const QString chave = u"ultimo_numero_"_s + empresa.toString();
    double numero = proximo.toDouble();
    // The statement may not yet see the number given a moment ago: if it answers 136 again after
    // 136 was handed out, the second return gets 137. max keeps the statement's answer when that
    // is already higher.
    if (n.chamada.contains(chave)) numero = std::max(numero, n.chamada.value(chave).toDouble() + 1);
    n.chamada.insert(chave, numero);
    return numero;
}

// Has to be called once per return: ProximoNumero uses up a number at each call, so a second call
// would print or mark a different one. Corpo keeps the result for all its blocks.
double NumeroNota(const NotaDevolucao& n, const FormaTramesk& f)
{
    const double entrada = n.nota.field(u"NOTA_ENTRADA"_s).asFloat();
    if (!f.serieFormulario) return entrada;
    const QVariant controla = frame::LeConfig(frame::Data_Base(), u"controla_formulario"_s);
    // An absent setting leads to the entry note's number; only a stored 0 goes on to the series
    // numbering.
    if (controla.isNull() || controla.toDouble() != 0) return entrada;
    if (n.nota.field(u"SITUACAO_DEVOLUCAO"_s).asString() == u"I") return entrada;
    return ProximoNumero(n);
}

QString Dois(double v) { return platform::formatFloat(u"00"_s, v); }

// Prints one return on the tables of f. It fixes the number, opens and counts the items, prints
// the first header, runs the rows through PaginasNota, which breaks the pages through the
// callbacks, and then puts the footer on the last page. The number goes back to the caller, since
// it may differ from the entry note's.
double Corpo(const NotaDevolucao& n, const FormaTramesk& f)
{
    platform::MatrixPrinter& impressora = n.impressora;
    const double numero = NumeroNota(n, f);
    const QString textoNumero = platform::formatFloat(u"000000"_s, numero);
    EstadoNota estado;
    estado.textos.insert(u"NUMERO"_s, textoNumero);

    const QVariant devolucao = n.nota.field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
    platform::Query& itens = n.itens;
    itens.close();
    itens.bind(u"id_devolucao_cliente"_s, devolucao);
    itens.open();
    // Counted before the first row prints, because a page that is left already shows the total, as
    // in "Folha 01 / 02".
    const qint64 linhas = platform::rowCount(itens);
    // Rounds up: 13 rows give 25 / 13 = 1, 14 give 26 / 13 = 2 and 27 give 39 / 13 = 3. Without
    // rows it is 12 / 13 = 0, and no "Folha" is printed.
    const int folhas = int((linhas + kLinhasPorFolha - 1) / kLinhasPorFolha);

    const auto numeroRodape = [&] { ImprimeBloco(impressora, f.pe, Contexto{n.nota, estado, numero}); };
    // imprime needs the page number from paginas, and paginas needs imprime to be built, so the
    // pointer is filled in afterwards; the continuation block must not be printed before that.
    PaginasNota* corrente = nullptr;
    const auto imprime = [&](const Bloco& b) {
        ImprimeBloco(impressora, b, Contexto{n.nota, estado, numero});
        if (&b != &f.continuacao) return;
        // The page left: its number among the breaks made, the page count, the number at its foot.
        impressora.Imp(f.linhaFolha, f.colunaFolha,
                       u"Folha "_s + Dois(corrente->pagina()) + u" / "_s + Dois(folhas) + u" - Continua..."_s);
        numeroRodape();
    };
    ImprimeBloco(impressora, f.cabecalho, Contexto{n.nota, estado, numero});
    PaginasNota paginas(f.paginas, estado, {&impressora, imprime, [&] {
                                                ImprimeBloco(impressora, f.cabecalho, Contexto{n.nota, estado, numero});
                                            }});
    corrente = &paginas;
    for (itens.first(); !itens.eof(); itens.next()) {
        paginas.Linha(); // the row before filled its page: it ends first
        // The source is now the item row, so the campo and mascara entries read its columns and
        // not the return's.
        const Contexto x{itens, estado, numero};
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) {
            ImprimeBloco(impressora, f.produto, x);
            // Only products add to the running total; discounts and observations count as rows
            // alone. Products of 100 and 50 and a discount of 5 carry 150 over.
            paginas.Conta(1, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
        } else if (itens.field(u"OBSERVACAO"_s).asString().isEmpty()) {
            // An empty observation is enough to tell a discount, as the statement makes no empty
            // piece.
            ImprimeBloco(impressora, kDesconto, x);
            paginas.Conta(1);
        } else {
            ImprimeTextoLinhas(impressora, estado, itens.field(u"OBSERVACAO"_s).asString(), kColunaImprimeLinhas);
            paginas.Conta(1);
        }
    }
    // Ends the page if the last row filled it. With exactly 14 rows this carries the total over
    // and opens page 2, which then holds the footer and no item, in step with the count of 2
    // above. The footer has to wait for this call, or it would land on a page about to be left.
    paginas.Fim();

    ImprimeBloco(impressora, f.rodape, Contexto{n.nota, estado, numero});
    if (folhas > 1) impressora.Imp(f.linhaFolha, f.colunaFolha, u"Folha "_s + Dois(folhas) + u" / "_s + Dois(folhas));
    ImprimeReferencias(n, devolucao);
    numeroRodape();
    return numero;
}

double CorpoTramesk(const NotaDevolucao& n) { return Corpo(n, kTramesk); }
double CorpoQuimica(const NotaDevolucao& n) { return Corpo(n, kQuimica); }
double CorpoCP(const NotaDevolucao& n) { return Corpo(n, kCP); }

// Holds what the three forms have in common. The body and the items statement have to be passed as
// a fitting pair, because the body's product table names the statement's columns.
LeiauteDevolucao Tramesk(int colunas, CorpoDevolucao corpo, QString (*textoItens)(const LeiauteDevolucao&),
                         std::optional<EtiquetaPrograma> etiqueta)
{
    // The note blocks stay empty, since corpo prints from the FormaTramesk tables. At 6 lines an
    // inch the 66 lines make an 11 inch page, and the foot numbers on 62 and 63 stay inside it.
    return LeiauteDevolucao{
        .geometria = {66, colunas, LinesPerInch::Seis, Pitch::S20cpp, std::nullopt, std::nullopt},
        .cabecalho = Cabecalho::Simples,
        .etiqueta = etiqueta,
        .primeiraReferencia = 53,
        .ultimaReferencia = 57,
        .colunaReferencias = 23,
        .cabecalhoNota = {},
        .produto = {},
        .desconto = {},
        .rodape = {},
        .corpo = corpo,
        .dialogoDaTela = true,
        .abertura = Dialogo::Nenhum,
        .textoItens = textoItens,
    };
}

} // namespace

void ImpressaoNotaDevolucaoTramesk(const ChamadaDevolucao& chamada)
{
    const double devolucao = chamada.tela ? chamada.tela->devolucaoAtual() : 0;
    if (EmpresaDaDevolucao(frame::Data_Base(), devolucao, EtiquetaPrograma::Prg6214) == 6) {
        ImpressaoNotaDevolucaoTrameskQuimica(chamada);
        // Company 6 has been printed on its own form by now. The abort ends the call here; if
        // control went on, the same returns would be printed again on the Tramesk tables. A caller
        // can't count on the code after its call being reached for company 6.
        platform::abortSilently();
    }
    // Built at the first call and kept, which works because nothing in it depends on chamada.
    static const LeiauteDevolucao leiaute = Tramesk(96, &CorpoTramesk, &TextoItensTramesk, EtiquetaPrograma::Prg6214);
    ImprimeNotasDevolucao(chamada, leiaute);
}

void ImpressaoNotaDevolucaoTrameskQuimica(const ChamadaDevolucao& chamada)
{
    // The company is not tested here, so choosing this form is up to the caller. It is the one
    // layout that takes the statement with the IPI columns.
    static const LeiauteDevolucao leiaute = Tramesk(96, &CorpoQuimica, &TextoItensQuimica, std::nullopt);
    ImprimeNotasDevolucao(chamada, leiaute);
}

void ImpressaoNotaDevolucaoTrameskCP(const ChamadaDevolucao& chamada)
{
    static const LeiauteDevolucao leiaute = Tramesk(166, &CorpoCP, &TextoItensTramesk, std::nullopt);
    ImprimeNotasDevolucao(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
