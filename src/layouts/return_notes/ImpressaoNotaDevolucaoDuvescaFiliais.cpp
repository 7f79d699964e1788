// The Duvesca branches' return-note forms (Iguatemi, Jiparana): one run over a form's tables, a
// return on the kit's continuation pages.
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaFiliais.h"

#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaContinuo.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaIbiuna.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaItajai.h"
#include "platform/Abort.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// One mask for the money boxes of both branches' tables, so a change here alters the tax rows, the
// freight and totals and the items' unit and total prices alike.
const char* const kValor = "###,###,##0.00";
// Eight characters: a box filled from column 53 takes columns 53 to 60. Boxes too narrow for it
// get a literal of their own in the fill tables.
const char* const kEstrelas = "********";

// A branch's tables: what the frame's LeiauteDevolucao does not hold.
struct FormaFilial {
    // The tables are held by reference, not copied, so each must outlive the form; the
    // namespace-level constants below do.
    const Bloco& cabecalho;  // title, nature, party and the note's number at the top and foot: every page
    // For a row that has a product code; its lines are the only ones that add to the running
    // total.
    const Bloco& produto;
    // For a row with neither a product code nor an observation text.
    const Bloco& desconto;
    int colunaImprimeLinhas; // an item observation's lines
    int colunaObservacao;    // the entry note's observations, 141 a line
    const Bloco& rodape;     // taxes and carrier (and Jiparana's third number): the last page
    // Also holds the page's capacity, so the number of item lines is changed there and not in
    // Corpo.
    const DescricaoContinuacao& continuacao;
};

// Used both to count the observation lines beforehand and to cut them when printing; the two must
// agree, or the room kept for them would differ from the lines printed. From column 10 a full
// piece ends on column 150, from column 11 on 151, inside the 165 columns of the page.
constexpr int kLarguraObservacao = 141;

// "A TRANSPORTAR...." and "DE TRANSPORTE....", eleven blanks each, with the running total; the
// carry-in whatever the total.
constexpr LinhaTransporte kATransportar = {"A TRANSPORTAR....           ", "##,###,##0.00", 10};

// ---- Iguatemi

const Bloco kCabecalhoIguatemi = {
    {1,  147, expandido, mascara("NOTA_ENTRADA", "000000")},
    {3,  112, padrao,    literal("XX")},
    {9,  2,   comp20,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  48,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
    {13, 3,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
    {13, 104, padrao,    documento("CGC_CLIENTE")},
    {13, 150, padrao,    campo("DATA_EMISSAO")},
    {16, 3,   padrao,    campo("ENDERECO_CLIENTE")},
    {16, 90,  padrao,    campo("BAIRRO_CLIENTE")},
    {16, 119, padrao,    campo("CEP_CLIENTE")},
    {16, 150, padrao,    campo("DATA_ENTRADA")},
    {19, 3,   padrao,    campo("CIDADE_CLIENTE")},
    {19, 66,  padrao,    campo("FONE_CLIENTE")},
    {19, 95,  padrao,    campo("UF_CLIENTE")},
    {19, 103, padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {19, 150, padrao,    campo("HORA_ENTRADA")},
    {81, 147, expandido, mascara("NOTA_ENTRADA", "000000")},
};

// The cuts keep a long text out of the next box: the description takes columns 10 to 49 before the
// quantity at 53, the classification 64 to 68 before 70, the unit 75 to 77 before 79. A wider cut
// or a moved column needs this sum done again.
const Bloco kProdutoIguatemi = {
    {item, 1,   padrao, mascara("CODIGO_PRODUTO", "#######", alinhaDireita(7))},
    {item, 10,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 53,  padrao, mascara("QUANTIDADE", "00#.###", alinhaDireita(8))},
    {item, 64,  padrao, campo("CLASSIFICACAO_FISCAL", corte(5))},
    {item, 70,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 75,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 79,  padrao, mascara("PESO", "#,###,###.000", alinhaDireita(10))},
    {item, 88,  padrao, mascara("VALOR_UNITARIO", kValor, alinhaDireita(10))},
    {item, 110, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, alinhaDireita(10))},
    {item, 132, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
};

// The description prints for every such row, the value only when it is above 0, so a zero discount
// leaves a described line without an amount.
const Bloco kDescontoIguatemi = {
    {item, 10,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 135, padrao, quando(maiorQueZero("VALOR_DESCONTO"), mascara("VALOR_DESCONTO", "#,0.00", retRec(10)))},
};

// These amounts are read from the note's own record, not summed from the item lines. The first
// row, 53, lies just below the carry-over's row 52, so on this form the two never share a line.
const Bloco kRodapeIguatemi = {
    {53, 18,  padrao, mascara("BASE_ICMS", kValor)},
    {53, 45,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {53, 80,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {53, 110, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {53, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {56, 19,  padrao, mascara("FRETE", kValor)},
    {56, 45,  padrao, literal("0,00")}, // insurance
    {56, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {56, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {56, 145, padrao, mascara("VALOR_TOTAL", kValor)},
    {60, 3,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {60, 92,  padrao, campo("TIPO_FRETE")},
    {60, 98,  comp12, campo("PLACA_VEICULO")},
    {60, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {62, 3,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {62, 80,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {62, 119, padrao, campo("UF_TRANSPORTADORA")},
    {62, 133, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {65, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
    {65, 23,  padrao, campo("ESPECIE_VOLUMES")},
    {65, 117, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {65, 145, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
};

// One entry for each box of kRodapeIguatemi, 22 in all, so a box added there needs its asterisks
// here. The freight type gets a single one: eight from column 92 would reach 99 and strike over
// the plate's box at 98.
const Bloco kPreenchimentoIguatemi = {
    {53, 18, padrao, literal(kEstrelas)}, {53, 45, padrao, literal(kEstrelas)}, {53, 80, padrao, literal(kEstrelas)},
    {53, 110, padrao, literal(kEstrelas)}, {53, 145, padrao, literal(kEstrelas)},
    {56, 19, padrao, literal(kEstrelas)}, {56, 45, padrao, literal(kEstrelas)}, {56, 80, padrao, literal(kEstrelas)},
    {56, 110, padrao, literal(kEstrelas)}, {56, 145, padrao, literal(kEstrelas)},
    {60, 2, padrao, literal(kEstrelas)}, {60, 92, padrao, literal("*")}, {60, 98, padrao, literal(kEstrelas)},
    {60, 133, padrao, literal(kEstrelas)},
    {62, 3, padrao, literal(kEstrelas)}, {62, 80, padrao, literal(kEstrelas)}, {62, 119, padrao, literal("**")},
    {62, 133, padrao, literal(kEstrelas)},
    {65, 5, padrao, literal(kEstrelas)}, {65, 23, padrao, literal(kEstrelas)}, {65, 117, padrao, literal(kEstrelas)},
    {65, 145, padrao, literal(kEstrelas)},
};

// Items 28-51 (24 lines); a continued page's "DE TRANSPORTE...." on 28 and 23 lines more; the
// carry-over on the line below the last row.
const DescricaoContinuacao kContinuacaoIguatemi = {
    .capacidade = 24,
    .linhaInicial = 27,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = {"DE TRANSPORTE....           ", "##,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::Sempre,
    .preenchimento = &kPreenchimentoIguatemi,
    .aTransportarPorUltimo = true,
};

// The initializers go by position: 8 is the column of an item observation's lines, 10 that of the
// entry note's observations. Both are plain ints, so swapping them would still compile.
const FormaFilial kIguatemi = {kCabecalhoIguatemi, kProdutoIguatemi, kDescontoIguatemi, 8, 10, kRodapeIguatemi,
                               kContinuacaoIguatemi};

// ---- Jiparana: Iguatemi's tables at its own places

const Bloco kCabecalhoJiparana = {
    {3,  147, expandido, mascara("NOTA_ENTRADA", "000000")},
    {2,  115, padrao,    literal("XX")},
    {9,  3,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  55,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
    {12, 3,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
    {12, 104, padrao,    documento("CGC_CLIENTE")},
    {12, 150, padrao,    campo("DATA_EMISSAO")},
    {14, 3,   padrao,    campo("ENDERECO_CLIENTE")},
    {14, 90,  padrao,    campo("BAIRRO_CLIENTE")},
    {14, 119, padrao,    campo("CEP_CLIENTE")},
    {14, 150, padrao,    campo("DATA_ENTRADA")},
    {16, 3,   padrao,    campo("CIDADE_CLIENTE")},
    {16, 64,  padrao,    campo("FONE_CLIENTE")},
    {16, 93,  padrao,    campo("UF_CLIENTE")},
    {16, 103, padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {16, 150, padrao,    campo("HORA_ENTRADA")},
    {83, 147, expandido, mascara("NOTA_ENTRADA", "000000")},
};

// The cuts are Iguatemi's but the columns lie wider apart: the description takes 14 to 53 before
// the quantity at 61, the unit 89 to 91 before the weight at 100.
const Bloco kProdutoJiparana = {
    {item, 2,   padrao, mascara("CODIGO_PRODUTO", "#######", alinhaDireita(7))},
    {item, 14,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 61,  padrao, mascara("QUANTIDADE", "00#.###", alinhaDireita(8))},
    {item, 71,  padrao, campo("CLASSIFICACAO_FISCAL", corte(5))},
    {item, 79,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 89,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 100, padrao, mascara("PESO", "#,###,###.000", alinhaDireita(10))},
    {item, 120, padrao, mascara("VALOR_UNITARIO", kValor, alinhaDireita(10))},
    {item, 140, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, alinhaDireita(10))},
    {item, 153, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
};

// The description follows this form's product column, 14; the value stays on column 135, as in
// Iguatemi's table.
const Bloco kDescontoJiparana = {
    {item, 14,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 135, padrao, quando(maiorQueZero("VALOR_DESCONTO"), mascara("VALOR_DESCONTO", "#,0.00", retRec(10)))},
};

// The number on row 69 falls among the reference rows (64 to 77), which begin at column 3, while
// it stands at column 108. Being in this table and not in the header's, it appears only where the
// footer does.
const Bloco kRodapeJiparana = {
    {52, 19,  padrao, mascara("BASE_ICMS", kValor)},
    {52, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {52, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {52, 115, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {52, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {54, 19,  padrao, mascara("FRETE", kValor)},
    {54, 50,  padrao, literal("0,00")}, // insurance
    {54, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {54, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {54, 145, padrao, mascara("VALOR_TOTAL", kValor)},
    {58, 3,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {58, 99,  padrao, campo("TIPO_FRETE")},
    {58, 107, comp12, campo("PLACA_VEICULO")},
    {58, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {60, 3,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {60, 96,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {60, 126, padrao, campo("UF_TRANSPORTADORA")},
    {60, 133, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {62, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
    {62, 23,  padrao, campo("ESPECIE_VOLUMES")},
    {62, 125, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {62, 149, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
    {69, 108, padrao, mascara("NOTA_ENTRADA", "000000")},
};

// Twenty entries against the 22 tax and carrier boxes of kRodapeJiparana, the two missing ones
// being columns 19 and 50 of row 52. The note's number on row 69 has no asterisks either, as it is
// not one of those boxes.
const Bloco kPreenchimentoJiparana = {
    {52, 85, padrao, literal(kEstrelas)}, {52, 115, padrao, literal(kEstrelas)}, {52, 145, padrao, literal(kEstrelas)},
    {54, 19, padrao, literal(kEstrelas)}, {54, 50, padrao, literal(kEstrelas)}, {54, 85, padrao, literal(kEstrelas)},
    {54, 115, padrao, literal(kEstrelas)}, {54, 145, padrao, literal(kEstrelas)},
    {58, 3, padrao, literal(kEstrelas)}, {58, 99, padrao, literal("*")}, {58, 107, padrao, literal(kEstrelas)},
    {58, 133, padrao, literal(kEstrelas)},
    {60, 3, padrao, literal(kEstrelas)}, {60, 96, padrao, literal(kEstrelas)}, {60, 126, padrao, literal("**")},
    {60, 133, padrao, literal(kEstrelas)},
    {62, 11, padrao, literal("*****")}, {62, 23, padrao, literal("*****")}, {62, 125, padrao, literal(kEstrelas)},
    {62, 149, padrao, literal(kEstrelas)},
};

// Items 27-51 (25 lines); "DE TRANSPORTE...." on 27 and 24 lines more; a full page's carry-over
// on 52, the taxes line: its fill leaves out the first two boxes (columns 19-57), where the
// carry-over prints (columns 10-50), since on paper two texts on the same columns strike over.
const DescricaoContinuacao kContinuacaoJiparana = {
    .capacidade = 25,
    .linhaInicial = 26,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = {"DE TRANSPORTE....           ", "##,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::Sempre,
    .preenchimento = &kPreenchimentoJiparana,
    .aTransportarPorUltimo = true,
};

// Same order of initializers as kIguatemi; of the two columns only the observations' differs, 11
// instead of 10.
const FormaFilial kJiparana = {kCabecalhoJiparana, kProdutoJiparana, kDescontoJiparana, 8, 11, kRodapeJiparana,
                               kContinuacaoJiparana};

// The frame's items, by description and then the referred note, each row with the count of all
// (QTD_ITENS): the discounts sort among the products; rows alike stay in the order they were
// entered.
QString TextoItensFilial(const LeiauteDevolucao& l)
{
    // The window count is taken over the whole result, so each row tells how many there are and
    // Corpo can recognise the last one without a second query. The frame's text becomes a
    // subquery: the first literal ends with its opening parenthesis and the second starts with the
    // closing one, the other parentheses being raw-string delimiters. With no items there is no
    // row and thus no count, and Corpo's loop does not run.
    return uR"(SELECT x.*, COUNT(1) OVER () AS qtd_itens
          FROM ()"_s + TextoItensDevolucao(l) + uR"() x
         ORDER BY x.descricao_produto, x.id_devolucao_cliente_nota, x.id_devolucao_cliente_item)"_s;
}

// Prints one return from start to end: header, item rows, observations, footer, references, and
// gives back the note's number. The first header is printed directly; those of later pages come
// from the callback handed to paginas, which turns the page when a line asked for does not fit.
double Corpo(const NotaDevolucao& n, const FormaFilial& f)
{
    platform::MatrixPrinter& impressora = n.impressora;
    const double numero = n.nota.field(u"NOTA_ENTRADA"_s).asFloat();
    // Shared by paginas and all the prints: asking paginas for a line moves estado.linha, and the
    // item blocks and observation pieces are then placed by it. A second copy of it would print on
    // stale rows.
    EstadoNota estado;
    // For the note-level blocks, whose fields come from n.nota; the item rows need a Contexto over
    // itens instead. It captures by reference, so neither it nor paginas may outlive this call.
    const auto imprime = [&](const Bloco& b) { ImprimeBloco(impressora, b, Contexto{n.nota, estado, numero}); };
    imprime(f.cabecalho);
    PaginasNota paginas(f.continuacao, estado, {&impressora, imprime, [&] { imprime(f.cabecalho); }});

    // The entry note's observations in pieces of 141: how many lines they take after the last row.
    QString observacoes = frame::JuntaLinhas(n.nota.field(u"OBSERVACOES"_s).asString()).trimmed();
    // Division rounded up: 300 characters give (300 + 140) / 141 = 3 lines, 141 give 1, and an
    // empty text gives 0.
    const int linhasObservacao = int((observacoes.size() + kLarguraObservacao - 1) / kLarguraObservacao);

    const QVariant devolucao = n.nota.field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
    platform::Query& itens = n.itens;
    // The query arrives with n and is reused, so it is closed before the new return is bound; open
    // then reads this return's rows.
    itens.close();
    itens.bind(u"id_devolucao_cliente"_s, devolucao);
    itens.open();
    // The last row is told by its place among the rows, so an item observation's further lines
    // never make an earlier row look like the last.
    int linhas = 0;
    // Takes one more line that adds no value to the running total. Both the further lines of an
    // item observation and the entry note's observations go through it, so either text can break
    // over a page between two lines.
    const auto linhaAMais = [&] {
        paginas.Linha();
        paginas.Conta(1);
    };
    for (itens.first(); !itens.eof(); itens.next()) {
        // Counts rows, not printed lines: an observation that takes three lines still adds 1,
        // which keeps the comparison with QTD_ITENS true.
        ++linhas;
        const bool ultima = linhas == itens.field(u"QTD_ITENS"_s).asInteger();
        const Contexto x{itens, estado, numero};
        // The last row moves on with the observations when they do not fit together.
        paginas.Linha(ultima ? 1 + linhasObservacao : 1);
        // The kind of row is chosen in this order: a product code wins even if the row also has an
        // observation text; without a code, an empty text means a discount, any other an item
        // observation. By now the row's line has been asked for. With 300 characters of
        // observations the last row asked for 4 lines; if only 3 were left, it went to the next
        // page.
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) {
            // Only this branch passes an amount. Products of 100.00 and 50.00 with a discount of
            // 10.00 between them carry over 150.00, not 140.00.
            paginas.Conta(1, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
            ImprimeBloco(impressora, f.produto, x);
        } else if (itens.field(u"OBSERVACAO"_s).asString().isEmpty()) {
            paginas.Conta(1);
            ImprimeBloco(impressora, f.desconto, x);
        } else {
            paginas.Conta(1);
            // The first line of the text uses the line taken above; linhaAMais supplies each
            // further one. The room asked for a last row counts just one line for this text, so a
            // longer one can still push the observations over a page.
            ImprimeTextoLinhas(impressora, estado, itens.field(u"OBSERVACAO"_s).asString(), f.colunaImprimeLinhas, linhaAMais);
        }
    }
    // The observations after the last row, in the items area: a page that fills goes on over.
    if (linhas > 0) {
        // Skipped when the return has no rows, even if the note has observations. Each turn
        // removes up to 141 characters, so 300 print as 141, 141 and 18, the 3 lines counted
        // before.
        while (!observacoes.isEmpty()) {
            // Must come before the print: it may turn the page, and estado.linha is right only
            // afterwards.
            linhaAMais();
            impressora.Imp(estado.linha, f.colunaObservacao, observacoes.left(kLarguraObservacao));
            observacoes = observacoes.mid(kLarguraObservacao);
        }
    }

    // Placed after the last call that can turn a page, so it lands on the final one; printed
    // earlier, it would collide with the asterisks or leave the last page without totals.
    imprime(f.rodape);
    ImprimeReferencias(n, devolucao);
    return numero;
}

// These two bind a form's tables to the plain one-argument function that the layout's corpo points
// to.
double CorpoIguatemi(const NotaDevolucao& n) { return Corpo(n, kIguatemi); }
double CorpoJiparana(const NotaDevolucao& n) { return Corpo(n, kJiparana); }

// The layout given to the frame. Its blocks stay empty because Corpo prints from the FormaFilial
// tables instead; geometry, tag, reference rows and item query are what the two branches share
// through it, apart from the first reference row.
LeiauteDevolucao Filial(CorpoDevolucao corpo, int primeiraReferencia)
{
    // Designated initializers must follow the order in which the struct declares its fields, and a
    // field left out keeps its default.
    return LeiauteDevolucao{
        .geometria = {88, 165, LinesPerInch::Oito, Pitch::S20cpp, std::nullopt, std::nullopt},
        .cabecalho = Cabecalho::Completo,
        .etiqueta = EtiquetaPrograma::Prg7956,
        .primeiraReferencia = primeiraReferencia,
        .ultimaReferencia = 77,
        .colunaReferencias = 3,
        .cabecalhoNota = {},
        .produto = {},
        .desconto = {},
        .rodape = {},
        .corpo = corpo,
        .textoItens = &TextoItensFilial,
    };
}

// The hand-over of the plants' companies, else the branch's form.
void Imprime(const ChamadaDevolucao& chamada, const LeiauteDevolucao& leiaute)
{
    // Looked up once for the whole call. A failed lookup gives 0, which is neither plant, so after
    // its warning the branch's own form is printed.
    const double empresa = EmpresaParaEntrega(chamada);
    if (empresa == 4 || empresa == 5) {
        if (empresa == 4) ImpressaoNotaDevolucaoDuvescaIbiuna(chamada);
        else ImpressaoNotaDevolucaoDuvescaItajai(chamada);
        // The plant's form has already handled the whole call; the abort keeps control from
        // reaching the print below, which would put the same returns on paper a second time.
        platform::abortSilently();
    }
    ImprimeNotasDevolucao(chamada, leiaute);
}

} // namespace

void ImpressaoNotaDevolucaoDuvescaIguatemi(const ChamadaDevolucao& chamada)
{
    // Built on the first call and kept for later ones. The references start at 68, below this
    // form's last footer row, 65.
    static const LeiauteDevolucao leiaute = Filial(&CorpoIguatemi, 68);
    Imprime(chamada, leiaute);
}

void ImpressaoNotaDevolucaoDuvescaJiparana(const ChamadaDevolucao& chamada)
{
    // The references can start at 64 because this form's carrier rows end at 62, three rows higher
    // than Iguatemi's.
    static const LeiauteDevolucao leiaute = Filial(&CorpoJiparana, 64);
    Imprime(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
