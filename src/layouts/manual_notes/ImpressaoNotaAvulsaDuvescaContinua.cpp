// Duvesca's continuous manual-note forms (continuous, Iguatemi, Jiparana): one run over a form's
// tables. The header and both numbers on every form; the first form's amount in words and
// titles; the body on the kit's continuation pages; the lower blocks on the last form.
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvescaContinua.h"

#include "frame/Digitos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/EtiquetaPrograma.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ProdutorMotorista.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/CorpoDuvesca.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvesca.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <climits>
#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// One mask for the title values, the item totals, the totals' boxes and the stub's amount, so a
// change here reaches every amount with two decimals except the ICMS lines, which use a shorter
// mask of their own.
const char* const kValor = "###,###,##0.00";
const char* const kEstrangeiro = "00.000.000/0000-00";
// Eight asterisks for an ordinary box. The freight type and the state are narrower and take their
// own literals of one and two asterisks in the fill tables.
const char* const kEstrelas = "********";

// The freight box depends on this test alone: with type "2" and a freight of 150 the box shows 150
// through the mask, with type "1" it shows "0,00" although FRETE holds 150. The comparison is on
// text, so "02" does not match.
bool FreteDoRemetente(const Contexto& x) { return x.linha.field(u"TIPO_FRETE"_s).asString() == u"2"; }
// Called once for each header table, when the table is built. It returns the choice, not its
// outcome: the condition is tested against the note being printed.
Conteudo Inscricao() { return quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE")); }

// A form's values: its tables and the lines and columns of what is not a table.
struct FormaContinua {
    const Bloco& cabecalho;        // on every form, the number at its top and foot included
    int linhaExtenso;              // the line before the amount in words (0: none on the form)
    const Bloco& parcela;          // a title, on the current line
    int linhaParcelas;             // the line before the first title
    int parcelas;                  // titles printed
    // The DESCRICAO text has to be set before each print of this block, since it comes from the
    // note's state and not from the item's row.
    const Bloco& item;             // an item's line, its first description piece as texto("DESCRICAO")
    // Has to equal the column of DESCRICAO in the item table (14, 10 and 14 on the three forms),
    // otherwise the further pieces do not line up under the first.
    int colunaDescricao;           // the further pieces
    int colunaGrupos;              // the ICMS groups' texts, in pieces of 145
    bool clausulaCif;
    const DescricaoContinuacao& continuacao;
    const Bloco& totais;           // totals, carrier and volumes
    // A fixed line, printed at column 3 after the body has ended. It does not move with the number
    // of items.
    int linhaProdutor;
    bool produtorNove;             // company 9's producer name a setting too (2 and 6 on every form)
    int linhaAdicionais;           // characters 1-70 there, 71-140 on the next line
    const Bloco& tributacao;       // an ICMS line, on the current line
    // Zero suits a form whose ICMS lines share columns with the additional observations and so
    // must start below them, as on the Iguatemi form.
    int linhaTributacao;           // the line before the first (0: the line of the additional observations' last)
    const GradeNcm& classificacoes;
    // Printed once, after everything else. A field wanted on continued forms too belongs in the
    // header table.
    const Bloco& canhoto;          // the stub and what else the last form prints
};

// ---- The continuous form

const Bloco kCabecalhoContinuo = {
    {3,  103, padrao, literal("XX")},
    {4,  149, comp12, numeroFormulario("000000")},
    {10, 3,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {10, 55,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {13, 3,   padrao, campo("NOME_CLIENTE")},
    {13, 104, padrao, documento("CGC_CLIENTE", kEstrangeiro)},
    {13, 150, padrao, campo("DATA_EMISSAO")},
    {15, 3,   padrao, campo("ENDERECO_CLIENTE")},
    {15, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {15, 119, padrao, campo("CEP_CLIENTE")},
    {15, 150, padrao, campo("DATA_SAIDA")},
    {17, 3,   padrao, campo("CIDADE_CLIENTE")},
    {17, 66,  padrao, campo("FONE_CLIENTE")},
    {17, 95,  padrao, campo("UF_CLIENTE")},
    {17, 103, padrao, Inscricao()},
    {17, 150, padrao, texto("HORA_SAIDA")},
    {85, 149, comp12, numeroFormulario("000000")},
};

// Used by the Jiparana form as well, so a column moved here moves on both. Both forms print titles
// on the same lines as the amount in words, which is why the titles stay on the right, from column
// 107.
const Bloco kParcelaContinuo = {
    {item, 107, padrao, campo("NUMERO_TITULO")},
    {item, 130, padrao, campo("DATA_VENCIMENTO")},
    {item, 149, padrao, mascara("VALOR", kValor, alinhaDireita(10))},
};

// Description pieces are cut at 45 characters, so from column 14 they end at 58, clear of the
// quantity at 61. A wider piece or a quantity further left has to keep that gap.
const Bloco kItemContinuo = {
    {item, 2,   padrao, campo("CODIGO_PRODUTO", retRec(8))},
    {item, 14,  padrao, texto("DESCRICAO")},
    {item, 61,  padrao, mascara("QUANTIDADE", "00#.###", alinhaDireita(8))},
    {item, 71,  padrao, campo("CODIGO_CLASSIFICACAO", corte(5))},
    {item, 79,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 89,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 100, padrao, mascara("PESO", "#####.00", alinhaDireita(10))},
    {item, 120, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", alinhaDireita(10))},
    {item, 140, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(10))},
    {item, 153, padrao, mascara("ICMS", "#0.0")},
    {item, 157, padrao, mascara("IPI", "#0.0")},
};

// All amounts come ready from the note's row; nothing is added up from the items printed. The
// first line, 57, lies below the body's last line, 52, and the carry-over on 53, so the block
// needs no check against the body.
const Bloco kTotaisContinuo = {
    {57, 19,  padrao, mascara("BASE_ICMS", kValor)},
    {57, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {57, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {57, 115, padrao, mascara("VALOR_ICMS_SUBSTITUICAO", kValor)},
    {57, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {59, 19,  padrao, quando(FreteDoRemetente, mascara("FRETE", kValor), literal("0,00"))},
    {59, 50,  padrao, literal("0,00")},
    {59, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {59, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {59, 145, padrao, mascara("VALOR_TOTAL", kValor)},
    {63, 3,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {63, 99,  padrao, campo("TIPO_FRETE")},
    {63, 107, comp12, campo("PLACA_VEICULO")},
    {63, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {65, 3,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {65, 96,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {65, 127, padrao, campo("UF_TRANSPORTADORA")},
    {65, 130, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {67, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
    {67, 23,  padrao, campo("ESPECIE_VOLUMES")},
    {67, 125, padrao, mascara("PESO_BRUTO", "###.00", alinhaDireita(10))},
    {67, 149, padrao, mascara("PESO_LIQUIDO", "###.00", alinhaDireita(10))},
};

// Covers the totals and carrier boxes of a form that continues, whose real values appear on the
// last form only. It keeps its own positions, a few of them different from the totals table, so
// moving a box means editing both tables.
const Bloco kPreenchimentoContinuo = {
    {57, 19, padrao, literal(kEstrelas)}, {57, 50, padrao, literal(kEstrelas)}, {57, 85, padrao, literal(kEstrelas)},
    {57, 115, padrao, literal(kEstrelas)}, {57, 145, padrao, literal(kEstrelas)},
    {59, 19, padrao, literal(kEstrelas)}, {59, 50, padrao, literal(kEstrelas)}, {59, 85, padrao, literal(kEstrelas)},
    {59, 115, padrao, literal(kEstrelas)}, {59, 145, padrao, literal(kEstrelas)},
    {63, 3, padrao, literal(kEstrelas)}, {63, 99, padrao, literal("*")}, {63, 107, padrao, literal(kEstrelas)},
    {63, 133, padrao, literal(kEstrelas)},
    {65, 3, padrao, literal(kEstrelas)}, {65, 96, padrao, literal(kEstrelas)}, {65, 126, padrao, literal("**")},
    {65, 133, padrao, literal(kEstrelas)},
    {67, 5, padrao, literal(kEstrelas)}, {67, 23, padrao, literal(kEstrelas)}, {67, 128, padrao, literal(kEstrelas)},
    {67, 151, padrao, literal(kEstrelas)},
};

const Bloco kTributacaoContinuo = {
    {item, 87,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 93,  padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 110, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 125, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 143, padrao, mascara("ALIQUOTA", "##0.00")},
};

// Label and amount are joined into one content: the label's 13 characters from column 108 put the
// amount at 121. The header's second number stands on this same line, at 149.
const Bloco kCanhotoContinuo = {
    {85, 40,  padrao, ClienteCanhoto(60)},
    {85, 108, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
};

// Four a line from 76, down to the stub's line.
const GradeNcm kClassificacoesContinuo = {{76, 77, 78, 79, 80, 81, 82, 83, 84}, {88, 104, 120, 136}};

// The carry lines of the three forms: the running total of the items' values, the carry-in line
// whatever the total.
constexpr LinhaTransporte kATransportar = {"A TRANSPORTAR....           ", "##,###,##0.00", 10};
// The label has the same 28 characters as the one above it. From column 10 both therefore put the
// amount at 38, and the mask's 13 places end at 50; a longer label would shift one amount against
// the other.
constexpr LinhaTransporte kDeTransporte = {"DE TRANSPORTE....           ", "##,###,##0.00", 10};

// Body lines 28-52; a continued form's "DE TRANSPORTE" on 28 and 24 lines more; "A TRANSPORTAR"
// on 53.
const DescricaoContinuacao kContinuacaoContinuo = {
    .capacidade = 25,
    .linhaInicial = 27,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::Sempre,
    .preenchimento = &kPreenchimentoContinuo,
};

const FormaContinua kContinuo = {
    kCabecalhoContinuo, 19, kParcelaContinuo, 20, 4, kItemContinuo, 14, 14, true, kContinuacaoContinuo,
    kTotaisContinuo, 71, false, 72, kTributacaoContinuo, 71, kClassificacoesContinuo, kCanhotoContinuo,
};

// ---- The Iguatemi form

const Bloco kCabecalhoIguatemi = {
    {3,  104, padrao, literal("XX")},
    {1,  147, comp12, numeroFormulario("000000")},
    {81, 147, comp12, numeroFormulario("000000")},
    {9,  2,   comp20, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  48,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {13, 3,   padrao, campo("NOME_CLIENTE")},
    {13, 104, padrao, documento("CGC_CLIENTE", kEstrangeiro)},
    {13, 150, padrao, campo("DATA_EMISSAO")},
    {16, 150, padrao, campo("DATA_SAIDA")},
    {16, 3,   padrao, campo("ENDERECO_CLIENTE")},
    {16, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {16, 119, padrao, campo("CEP_CLIENTE")},
    {19, 3,   padrao, campo("CIDADE_CLIENTE")},
    {19, 66,  padrao, campo("FONE_CLIENTE")},
    {19, 95,  padrao, campo("UF_CLIENTE")},
    {19, 150, padrao, texto("HORA_SAIDA")},
    {19, 103, padrao, Inscricao()},
};

// This form prints no amount in words, so the titles can use the left half: the value's ten places
// from column 63 end at 72.
const Bloco kParcelaIguatemi = {
    {item, 22, padrao, campo("NUMERO_TITULO")},
    {item, 34, padrao, campo("DATA_VENCIMENTO")},
    {item, 63, padrao, mascara("VALOR", kValor, alinhaDireita(10))},
};

// The description last, over the quantity's first columns, as the form places it.
const Bloco kItemIguatemi = {
    {item, 1,   padrao, campo("CODIGO_PRODUTO", retRec(8))},
    {item, 53,  padrao, mascara("QUANTIDADE", "00#.###", alinhaDireita(8))},
    {item, 64,  padrao, campo("CODIGO_CLASSIFICACAO", corte(5))},
    {item, 70,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 75,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 79,  padrao, mascara("PESO", "#####.00", alinhaDireita(10))},
    {item, 88,  padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", alinhaDireita(10))},
    {item, 110, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(10))},
    {item, 132, padrao, mascara("ICMS", "#0.0")},
    {item, 136, padrao, mascara("IPI", "#0.0")},
    {item, 10,  padrao, texto("DESCRICAO")},
};

// Starts on 53, directly under the carry-over line on 52. There is no spare line between body and
// totals, so raising the body's capacity by one would put the carry-over on the totals' first
// line.
const Bloco kTotaisIguatemi = {
    {53, 18,  padrao, mascara("BASE_ICMS", kValor)},
    {53, 45,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {53, 80,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {53, 110, padrao, mascara("VALOR_ICMS_SUBSTITUICAO", kValor)},
    {53, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {56, 19,  padrao, quando(FreteDoRemetente, mascara("FRETE", kValor), literal("0,00"))},
    {56, 45,  padrao, literal("0,00")},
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
    {65, 117, padrao, mascara("PESO_BRUTO", "###.00", alinhaDireita(10))},
    {65, 145, padrao, mascara("PESO_LIQUIDO", "###.00", alinhaDireita(10))},
};

// The first line keeps all five boxes, unlike the Jiparana fill, because the carry-over stands one
// line higher and cannot be overprinted by them.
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

// These columns, from 3 on, are the ones the additional observations use (3 to 72). Only the line
// keeps the two apart, which is why this form leaves its ICMS start line at zero.
const Bloco kTributacaoIguatemi = {
    {item, 3,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 10, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 26, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 44, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 60, padrao, mascara("ALIQUOTA", "##0.00")},
};

const Bloco kCanhotoIguatemi = {
    {84, 2,  padrao, ClienteCanhoto(60)},
    {84, 68, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
};

// One a line from 73, down to the stub's line.
const GradeNcm kClassificacoesIguatemi = {{73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}, {3}};

// Body lines 28-51; a continued form's "DE TRANSPORTE" on 28 and 23 lines more; "A TRANSPORTAR"
// on 52.
const DescricaoContinuacao kContinuacaoIguatemi = {
    .capacidade = 24,
    .linhaInicial = 27,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::Sempre,
    .preenchimento = &kPreenchimentoIguatemi,
};

// The first zero drops the amount in words and the second lets the ICMS lines follow the
// additional observations. Those stand on 70 and 71, so the ICMS lines start on 71, or on 72 when
// the observations need both lines. The CIF clause is off on this form.
const FormaContinua kIguatemi = {
    kCabecalhoIguatemi, 0, kParcelaIguatemi, 21, 4, kItemIguatemi, 10, 10, false, kContinuacaoIguatemi,
    kTotaisIguatemi, 68, false, 70, kTributacaoIguatemi, 0, kClassificacoesIguatemi, kCanhotoIguatemi,
};

// ---- The Jiparana form

const Bloco kCabecalhoJiparana = {
    {2,  102, padrao, literal("XX")},
    {3,  147, comp12, numeroFormulario("000000")},
    {83, 147, comp12, numeroFormulario("000000")},
    {9,  3,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  55,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {12, 3,   padrao, campo("NOME_CLIENTE")},
    {12, 104, padrao, documento("CGC_CLIENTE", kEstrangeiro)},
    {12, 150, padrao, campo("DATA_EMISSAO")},
    {14, 150, padrao, campo("DATA_SAIDA")},
    {14, 3,   padrao, campo("ENDERECO_CLIENTE")},
    {14, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {14, 119, padrao, campo("CEP_CLIENTE")},
    {16, 3,   padrao, campo("CIDADE_CLIENTE")},
    {16, 66,  padrao, campo("FONE_CLIENTE")},
    {16, 95,  padrao, campo("UF_CLIENTE")},
    {16, 150, padrao, texto("HORA_SAIDA")},
    {16, 103, padrao, Inscricao()},
};

// There is no IPI column here. The description comes last but overlaps nothing: 45 characters from
// column 14 end at 58, before the quantity at 61.
const Bloco kItemJiparana = {
    {item, 2,   padrao, campo("CODIGO_PRODUTO", retRec(8))},
    {item, 61,  padrao, mascara("QUANTIDADE", "00#.###", alinhaDireita(8))},
    {item, 71,  padrao, campo("CODIGO_CLASSIFICACAO", corte(5))},
    {item, 79,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 89,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 100, padrao, mascara("PESO", "#####.00", alinhaDireita(10))},
    {item, 120, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", alinhaDireita(10))},
    {item, 140, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(10))},
    {item, 153, padrao, mascara("ICMS", "#0.0")},
    {item, 14,  padrao, texto("DESCRICAO")},
};

const Bloco kTotaisJiparana = {
    {52, 19,  padrao, mascara("BASE_ICMS", kValor)},
    {52, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {52, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {52, 115, padrao, mascara("VALOR_ICMS_SUBSTITUICAO", kValor)},
    {52, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {54, 19,  padrao, quando(FreteDoRemetente, mascara("FRETE", kValor), literal("0,00"))},
    {54, 50,  padrao, literal("0,00")},
    {54, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {54, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {54, 145, padrao, mascara("VALOR_TOTAL", kValor)},
    {58, 3,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {58, 99,  padrao, campo("TIPO_FRETE")},
    {58, 107, comp12, campo("PLACA_VEICULO")},
    {58, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {60, 3,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {60, 96,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {60, 127, padrao, campo("UF_TRANSPORTADORA")},
    {60, 130, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {62, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
    {62, 23,  padrao, campo("ESPECIE_VOLUMES")},
    {62, 125, padrao, mascara("PESO_BRUTO", "###.00", alinhaDireita(10))},
    {62, 149, padrao, mascara("PESO_LIQUIDO", "###.00", alinhaDireita(10))},
};

// The carry-over line falls on 52, the totals' first line: the fill leaves out the two boxes its
// text and amount take (columns 10 to 50), so the carried amount stays readable.
const Bloco kPreenchimentoJiparana = {
    {52, 85, padrao, literal(kEstrelas)}, {52, 115, padrao, literal(kEstrelas)}, {52, 145, padrao, literal(kEstrelas)},
    {54, 19, padrao, literal(kEstrelas)}, {54, 50, padrao, literal(kEstrelas)}, {54, 85, padrao, literal(kEstrelas)},
    {54, 115, padrao, literal(kEstrelas)}, {54, 145, padrao, literal(kEstrelas)},
    {58, 3, padrao, literal(kEstrelas)}, {58, 99, padrao, literal("*")}, {58, 107, padrao, literal(kEstrelas)},
    {58, 133, padrao, literal(kEstrelas)},
    {60, 3, padrao, literal(kEstrelas)}, {60, 96, padrao, literal(kEstrelas)}, {60, 126, padrao, literal("**")},
    {60, 133, padrao, literal(kEstrelas)},
    {62, 11, padrao, literal(kEstrelas)}, {62, 23, padrao, literal(kEstrelas)}, {62, 125, padrao, literal(kEstrelas)},
    {62, 149, padrao, literal(kEstrelas)},
};

const Bloco kTributacaoJiparana = {
    {item, 3,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 12, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 26, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 46, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 65, padrao, mascara("ALIQUOTA", "##0.00")},
};

const Bloco kCanhotoJiparana = {
    {84, 40,  padrao, ClienteCanhoto(60)},
    {84, 108, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {69, 108, padrao, numeroFormulario("000000")},
};

// One a line from 71, down to the stub's line.
const GradeNcm kClassificacoesJiparana = {{71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}, {3}};

// Body lines 27-51; a continued form's "DE TRANSPORTE" on 27 and 24 lines more; "A TRANSPORTAR"
// on 52.
const DescricaoContinuacao kContinuacaoJiparana = {
    .capacidade = 25,
    .linhaInicial = 26,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::Sempre,
    .preenchimento = &kPreenchimentoJiparana,
};

const FormaContinua kJiparana = {
    kCabecalhoJiparana, 18, kParcelaContinuo, 18, 6, kItemJiparana, 14, 14, true, kContinuacaoJiparana,
    kTotaisJiparana, 64, true, 66, kTributacaoJiparana, 68, kClassificacoesJiparana, kCanhotoJiparana,
};

// ---- The run

QString ComEtiqueta(const char* sql) { return Etiqueta(EtiquetaPrograma::Prg7962) + QString::fromUtf8(sql); }

// Holds the five detail queries for a whole run. Their SQL is set once, and each note only binds
// its own number and reopens them, so the object must outlive the notes that use it.
struct Consultas {
    // Reads the producer names from the settings here, once, and not for each note. The database
    // is taken from DataModule_Library, which must exist by then.
    explicit Consultas(const FormaContinua& f)
        : itens(frame::DataModule_Library->Data_Base), parcelas(frame::DataModule_Library->Data_Base),
          grupos(frame::DataModule_Library->Data_Base), tributacao(frame::DataModule_Library->Data_Base),
          classificacoes(frame::DataModule_Library->Data_Base),
          produtor(f.produtorNove ? NomesProdutor::LeConfiguracao(u"nota_saida_duvesca"_s, {2, 6, 9})
                                  : NomesProdutor::LeConfiguracao(u"nota_saida_duvesca"_s, {2, 6}))
    {
        itens.setSql(ComEtiqueta(Q_Itens_Estendido));
        parcelas.setSql(ComEtiqueta(Q_Parcelas));
        grupos.setSql(Etiqueta(EtiquetaPrograma::Prg7962) + ObservacoesGrupoIcms());
        tributacao.setSql(ComEtiqueta(Q_Tributacao));
        classificacoes.setSql(ComEtiqueta(Q_Classificacoes));
    }
    // Closes before binding, so a query still open from an earlier note starts again with the new
    // number. The parameter name is passed in because the statements do not agree on it:
    // SEQUENCIAL_NOTA_SAIDA, SEQ_NOTA or sequencial_nota. The caller closes the query once it has
    // read the rows.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query itens, parcelas, grupos, tributacao, classificacoes;
    const NomesProdutor produtor;
};

// Prints one note from top to bottom. The words, the titles, the body and the ICMS lines all use
// estado.linha in turn, each from its own starting line, so these blocks cannot be interleaved.
// Nothing marks the last form in advance: the form still current when the body's sources run out
// receives the lower blocks.
void Corpo(const FormaContinua& f, NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(f.cabecalho);

    // The first form: the amount in words as far as it goes, the titles beside it.
    if (f.linhaExtenso) {
        estado.linha = f.linhaExtenso + 1;
        ImprimePedacos(p, estado, PedacosAteOFim(frame::ValorPorExtenso(nota.field(u"VALOR_TOTAL"_s).asFloat()).toUpper(), 80),
                       17);
    }
    // The line counter goes back up after the words so that the titles stand beside them. On the
    // continuous form the words start on 20 and the titles on 21.
    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    estado.linha = f.linhaParcelas;
    // The line is raised inside the loop, so the test sees the last line used: with 20 and 4 it
    // passes at 20 to 23 and prints on 21 to 24. A note without titles leaves the area blank.
    for (parcelas.first(); !parcelas.eof() && estado.linha < f.linhaParcelas + f.parcelas; parcelas.next()) {
        ++estado.linha;
        n.Imprime(f.parcela, parcelas);
    }
    parcelas.close();

    // The body, every line of it on the continuation pages.
    PaginasNota paginas(f.continuacao, estado, {&p, [&](const Bloco& b) { n.Imprime(b); }, [&] { n.Imprime(f.cabecalho); }});
    // Every body line that is not an item's first goes through here. Linha comes first because it
    // may turn the page and change estado.linha, which Imp then reads. Conta gets no amount, so
    // text uses up room without changing the total carried over.
    const auto linhaDeTexto = [&](int coluna, const QString& pedaco) {
        paginas.Linha();
        paginas.Conta(1);
        p.Imp(estado.linha, coluna, pedaco);
    };
    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    for (itens.first(); !itens.eof(); itens.next()) {
        // INT_MAX means no limit on the pieces: a long description runs on over as many lines, and
        // forms, as it needs. One of 100 characters takes at least three lines of 45.
        const QStringList pedacos = PedacosCorpo(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString()), 45, INT_MAX);
        paginas.Linha();
        // Comes after Linha, so an item that opens a new form is not yet in the total carried from
        // the form before. The value is counted with the first line only: an item of 100.00 with
        // three pieces uses three lines and adds 100.00 once.
        paginas.Conta(1, itens.field(u"VALOR_TOTAL"_s).asFloat());
        // value(0) gives an empty string when there are no pieces, so the item's line still
        // prints, and the insert replaces the previous item's description in every case.
        estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(f.item, itens);
        // Starts at 1 because piece 0 is already on the item's own line.
        for (int k = 1; k < pedacos.size(); ++k) linhaDeTexto(f.colunaDescricao, pedacos[k]);
    }
    itens.close();
    // The note's own observations follow the items through the same paging, so they can open a new
    // form too. Pieces of 150 from column 7 end at 156, within the form's 165 columns.
    for (const QString& pedaco : PedacosCorpo(nota.field(u"OBSERVACOES_CORPO"_s).asString(), 150, INT_MAX))
        linhaDeTexto(7, pedaco);
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    // Each group's text starts on a line of its own. Pieces of 145 end at column 158 when they
    // start at 14, and at 154 when they start at 10.
    for (grupos.first(); !grupos.eof(); grupos.next())
        for (const QString& pedaco : PedacosCorpo(grupos.field(u"OBSERVACAO"_s).asString(), 145, INT_MAX))
            linhaDeTexto(f.colunaGrupos, pedaco);
    grupos.close();
    if (f.clausulaCif) {
        const QString cif = ClausulaCif(nota.field(u"TIPO_FRETE"_s).asString(), nota.field(u"FRETE"_s).asFloat());
        // An empty clause must not reach linhaDeTexto, which would use a body line for it and
        // could even start another form.
        if (!cif.isEmpty()) linhaDeTexto(11, cif);
    }

    // The last form's lower blocks.
    n.Imprime(f.totais);
    // Company 15 gets no producer line, whatever the settings hold.
    if (nota.field(u"CODIGO_EMPRESA"_s).asFloat() != 15) {
        const QString produtor = LinhaProdutor(q.produtor, nota.field(u"CODIGO_EMPRESA"_s).value(),
                                               nota.field(u"RAZAO_SOCIAL_EMPRESA"_s).asString(),
                                               nota.field(u"SIF"_s).asString());
        if (!produtor.isEmpty()) p.Imp(f.linhaProdutor, 3, produtor);
    }
    // Starts one line above the block, meaning nothing printed yet. For the Iguatemi form (70) the
    // max below turns 69 into 70, so without observations the ICMS lines start on 71, as with one
    // line of them; two lines move the start to 72.
    int ultimaAdicional = f.linhaAdicionais - 1;
    // The cuts at 70 count characters of the text JuntaLinhas returns, not of the stored field.
    const QString adicionais = frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString());
    if (!nota.field(u"OBSERVACOES_ADICIONAIS"_s).isNull()) {
        ultimaAdicional = f.linhaAdicionais;
        p.Imp(f.linhaAdicionais, 3, adicionais.left(70));
        // Exactly 70 characters stay on one line. With 150, the first line takes 70, the second
        // 70, and the last 10 are not printed.
        if (adicionais.size() > 70) {
            ultimaAdicional = f.linhaAdicionais + 1;
            p.Imp(f.linhaAdicionais + 1, 3, adicionais.mid(70, 70));
        }
    }
    // The ICMS lines; on a form that places them under the additional observations, from the line
    // after their last.
    estado.linha = f.linhaTributacao ? f.linhaTributacao : std::max(ultimaAdicional, f.linhaAdicionais);
    platform::Query& tributacao = q.abre(q.tributacao, "SEQUENCIAL_NOTA_SAIDA", seq);
    // The line is raised before printing, so the starting value is the line above the first row:
    // 71 gives 72 on the continuous form, 68 gives 69 on Jiparana.
    for (tributacao.first(); !tributacao.eof(); tributacao.next()) {
        ++estado.linha;
        n.Imprime(f.tributacao, tributacao);
    }
    tributacao.close();

    platform::Query& classificacoes = q.abre(q.classificacoes, "SEQ_NOTA", seq);
    // Collected in full before printing, because the entries are spread over a grid: nine lines by
    // four columns on the continuous form, a single column of eleven lines on Iguatemi and of
    // thirteen on Jiparana. Code and classification are joined by a hyphen, so "3" and "1234" give
    // "3-1234".
    QStringList entradas;
    for (classificacoes.first(); !classificacoes.eof(); classificacoes.next())
        entradas << classificacoes.field(u"CODIGO_CLASSIFICACAO"_s).asString() + u'-'
                        + classificacoes.field(u"CLASSIFICACAO_FISCAL"_s).asString();
    classificacoes.close();
    ImprimeClassificacoes(p, entradas, f.classificacoes);
    n.Imprime(f.canhoto);
}

// Shared by the three forms, so a change here affects them all. The 88 lines at 8 per inch make a
// form of 11 inches, and every table has to stay within them; the lowest line in use is 85.
// Companies 4 and 5 are handed to the one-page forms whichever of the three was called.
DescricaoLeiauteAvulsa Leiaute()
{
    return {
        .geometria = {88, 165, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true},
        .dialogoNotaAvulsa = false,
        .setup = true,
        .numeracao = Numeracao::DaNota,
        .pulaMilhao = false,
        .repasses = {{4, &ImpressaoNotaAvulsaDuvescaIbiuna}, {5, &ImpressaoNotaAvulsaDuvescaItajai}},
        .textoNotas = Etiqueta(EtiquetaPrograma::Prg7962) + TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
        .marcacao = {.etiqueta = EtiquetaPrograma::Prg7962},
    };
}

// The queries are created when the first note reaches the callback, so a run that never gets there
// prepares no SQL and reads no producer settings. Later notes reuse them. The callback holds q and
// f by reference and must therefore finish before this function returns.
void Imprime(const Chamada& chamada, const FormaContinua& f)
{
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, Leiaute(), [&](NotaAvulsa& n) {
        if (!q) q.emplace(f);
        Corpo(f, n, *q);
    });
}

} // namespace

// The three entry points differ only in the table they pass; a change for one form belongs in its
// tables, a change in Corpo reaches all three.
void ImpressaoNotaAvulsaDuvescaContinuo(const Chamada& chamada) { Imprime(chamada, kContinuo); }
void ImpressaoNotaAvulsaDuvescaIguatemi(const Chamada& chamada) { Imprime(chamada, kIguatemi); }
void ImpressaoNotaAvulsaDuvescaJiparana(const Chamada& chamada) { Imprime(chamada, kJiparana); }

} // namespace tulva::layouts::manual_notes
