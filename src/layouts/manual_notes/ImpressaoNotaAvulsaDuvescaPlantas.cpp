// The Duvesca plants' manual-note forms, Ibiuna's and Itajai's as a delta over it: the header, the
// titles, a one-page body of at most 20 lines, the totals, carrier, producer line and additional
// observations, the ICMS lines and classifications beside them, the stub (and Ibiuna's second
// stub line and item list).
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvesca.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/EtiquetaPrograma.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/ProdutorMotorista.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/CorpoDuvesca.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// The zeros in the mask keep one digit before the decimal point and two after it, so a zero amount
// still prints in the same shape as the literal "0,00" cells of the totals.
const char* const kValor = "###,###,##0.00";

// The test is on the field's text, not on a number: "2" passes and "02" would not. In kTotais it
// chooses between the note's FRETE and a fixed "0,00", and VALOR_TOTAL is printed as stored either
// way.
bool FreteDoRemetente(const Contexto& x) { return x.linha.field(u"TIPO_FRETE"_s).asString() == u"2"; }

// ---- Ibiuna

const Bloco kCabecalho = {
    {3,  87,  padrao, literal("XX")},
    {3,  120, comp12, numeroFormulario("000000")},
    {8,  5,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {8,  48,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {11, 5,   padrao, campo("NOME_CLIENTE")},
    {11, 92,  padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {11, 123, padrao, campo("DATA_EMISSAO")},
    {13, 5,   padrao, campo("ENDERECO_CLIENTE")},
    {13, 81,  padrao, campo("BAIRRO_CLIENTE")},
    {13, 104, padrao, campo("CEP_CLIENTE")},
    {13, 123, padrao, campo("DATA_SAIDA")},
    {15, 5,   padrao, campo("CIDADE_CLIENTE")},
    {15, 61,  padrao, campo("FONE_CLIENTE")},
    {15, 83,  padrao, campo("UF_CLIENTE")},
    {15, 123, padrao, texto("HORA_SAIDA")},
    {15, 92,  padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// From the item query, at the current line.
const Bloco kItem = {
    {item, 6,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 16,  padrao, texto("DESCRICAO")},
    {item, 68,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 78,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 82,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 91,  padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 104, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(12))},
    {item, 122, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 134, padrao, mascara("ICMS", "#0.0")},
};

// Itajai's totals are derived from this table by a shift of four lines, so a cell added or moved
// here moves on that form too. The lines are absolute, unlike those of the `item` tables.
const Bloco kTotais = {
    {43, 21,  padrao, mascara("BASE_ICMS", kValor)},
    {43, 46,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {43, 75,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {43, 101, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {43, 126, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {45, 21,  padrao, quando(FreteDoRemetente, mascara("FRETE", kValor), literal("0,00"))},
    {45, 46,  padrao, literal("0,00")},
    {45, 75,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {45, 101, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {45, 126, padrao, mascara("VALOR_TOTAL", kValor)},
};

// Itajai does not derive from this table but has its own full copy, so a field added here has to
// be added there as well. The weight masks force no digit before the decimal point.
const Bloco kTransportador = {
    {48, 5,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {48, 89,  padrao, campo("TIPO_FRETE")},
    {48, 92,  comp12, campo("PLACA_VEICULO")},
    {48, 120, padrao, campo("CGC_TRANSPORTADORA")},
    {50, 5,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {50, 74,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {50, 102, padrao, campo("UF_TRANSPORTADORA")},
    {50, 120, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {52, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
    {52, 32,  padrao, campo("ESPECIE_VOLUMES")},
    {52, 100, padrao, mascara("PESO_BRUTO", "###.00")},
    {52, 120, padrao, mascara("PESO_LIQUIDO", "###.00")},
};

// A row of the ICMS lines, beside the additional data.
const Bloco kTributacao = {
    {item, 54,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 63,  padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 76,  padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 95,  padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 111, padrao, mascara("ALIQUOTA", "##0.00")},
};

const Bloco kCanhoto = {
    {66, 20,  padrao, campo("DATA_EMISSAO")},
    {66, 36,  padrao, ClienteCanhoto(52)},
    {66, 90,  padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {66, 118, comp12, numeroFormulario("000000")},
    {70, 11,  padrao, campo("NOME_CLIENTE", corte(52))},
    {70, 75,  padrao, numeroFormulario("000000")},
    {70, 114, padrao, campo("DATA_EMISSAO")},
};

// The item list below the stub.
const Bloco kItemLista = {
    {item, 9,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 17,  padrao, campo("DESCRICAO", corte(50))},
    {item, 101, padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 108, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(12))},
    {item, 122, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
};

// ---- Itajai: one line higher at the top, its own columns where they differ, no second stub
// line and no item list.

const Bloco kCabecalhoItajai = kCabecalho.trocando({
    {3, 87, padrao, {}}, {2, 85, padrao, literal("XX")},
    {3, 120, comp12, {}}, {2, 120, comp12, numeroFormulario("000000")},
    {8, 5, padrao, {}}, {7, 5, padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {8, 48, padrao, {}}, {7, 47, padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {11, 5, padrao, {}}, {10, 5, padrao, campo("NOME_CLIENTE")},
    {11, 92, padrao, {}}, {11, 88, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {13, 5, padrao, {}}, {12, 5, padrao, campo("ENDERECO_CLIENTE")},
    {13, 104, padrao, {}}, {13, 103, padrao, campo("CEP_CLIENTE")},
    {15, 5, padrao, {}}, {14, 5, padrao, campo("CIDADE_CLIENTE")},
    {15, 83, padrao, {}}, {15, 81, padrao, campo("UF_CLIENTE")},
});

// Each pair clears a cell at its old column and sets the same content at the new one, as quantity
// from 68 to 72. The cleared position has to match kItem's line and column. The cells at 6, 16 and
// 91 are not named and stay where Ibiuna has them.
const Bloco kItemItajai = kItem.trocando({
    {item, 68,  padrao, {}}, {item, 72, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 78,  padrao, {}}, {item, 83, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 82,  padrao, {}}, {item, 87, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 104, padrao, {}}, {item, 100, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(12))},
    {item, 122, padrao, {}}, {item, 118, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 134, padrao, {}}, {item, 133, padrao, mascara("ICMS", "#0.0")},
});

const Bloco kTotaisItajai = kTotais.deslocando(-4).trocando({
    {39, 101, padrao, {}}, {39, 101, padrao, mascara("VALOR_ICMS_SUBSTITUICAO", kValor)},
});

const Bloco kTransportadorItajai = Bloco{
    {44, 5,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {45, 89,  padrao, campo("TIPO_FRETE")},
    {45, 91,  comp12, campo("PLACA_VEICULO")},
    {45, 120, padrao, campo("CGC_TRANSPORTADORA")},
    {46, 5,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {47, 74,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {47, 102, padrao, campo("UF_TRANSPORTADORA")},
    {47, 120, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {48, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
    {48, 32,  padrao, campo("ESPECIE_VOLUMES")},
    {49, 100, padrao, mascara("PESO_BRUTO", "###.00")},
    {49, 120, padrao, mascara("PESO_LIQUIDO", "###.00")},
};

// Ibiuna's first stub line moved up two lines, from 66 to 64, with the same columns.
const Bloco kCanhotoItajai = Bloco{
    {64, 20,  padrao, campo("DATA_EMISSAO")},
    {64, 36,  padrao, ClienteCanhoto(52)},
    {64, 90,  padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {64, 118, comp12, numeroFormulario("000000")},
};

// A title's three columns on its row.
struct LugarParcela {
    // All four are printer positions: `linha` is a line of the form, and `numero`, `vencimento`
    // and `valor` are the columns where the title's number, due date and value start.
    int linha, numero, vencimento, valor;
};

// What sets the two forms apart besides their tables.
struct FormaPlanta {
    // The tables are held by reference and not owned, so whatever a FormaPlanta is built from must
    // outlive it. The two instances below refer to constants of this file.
    const Bloco& cabecalho;
    const Bloco& item;
    const Bloco& totais;
    const Bloco& transportador;
    const Bloco& canhoto;
    // Null turns the list off, and then `linhaLista` is not read.
    const Bloco* itemLista;          // the item list below the stub, from `linhaLista`
    int linhaLista;
    // The size of this vector is also the limit of the title loop: five places on Ibiuna's form,
    // four on Itajai's. Titles past the last place are not printed.
    std::vector<LugarParcela> parcelas; // the titles in due-date order, one place each
    int linhaItens;                  // the line before the first item
    int linhaAdicionais;             // the additional data box's first line
    int linhaTributacao;             // the ICMS lines' first line beside it
    // Added to `linhaTributacao` it must not pass the first classifications line: 55 + 7 = 62 for
    // Ibiuna and 52 + 7 = 59 for Itajai, which are the first lines of their grids.
    int linhasTributacao;            // the ICMS lines it holds: up to the classifications' line
    // Lines first, then columns: two lines by four columns give eight places on both forms.
    GradeNcm classificacoes;
    // Empty means no tag at all: the statements then keep their shared text unchanged. When set,
    // it goes before the note query and the body queries and into the layout's marking.
    std::optional<EtiquetaPrograma> etiqueta;
};

const FormaPlanta kIbiuna = {
    kCabecalho, kItem, kTotais, kTransportador, kCanhoto, &kItemLista, 72,
    {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}},
    21, 55, 55, 7, {{62, 63}, {54, 70, 86, 102}}, std::nullopt,
};

// The null pointer and the 0 stand for the absent item list. The ICMS lines start at 52, one line
// below the additional data at 51, whereas Ibiuna starts both at 55.
const FormaPlanta kItajai = {
    kCabecalhoItajai, kItemItajai, kTotaisItajai, kTransportadorItajai, kCanhotoItajai, nullptr, 0,
    {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}},
    20, 51, 52, 7, {{59, 60}, {54, 70, 86, 102}}, EtiquetaPrograma::Prg7919,
};

// From column 16 a full piece ends at column 65, before the quantity at 68 on Ibiuna's form and at
// 72 on Itajai's. A wider piece would run into it.
constexpr int kLarguraDescricao = 50;
constexpr int kPedacosDescricao = 4;   // characters 1-200
// Used for the body observation and the ICMS groups' texts, which have the line to themselves:
// from column 16 a full piece ends at 137, and a continuation from column 11 ends at 132.
constexpr int kLarguraObservacao = 122;
// From column 5 a full piece ends at column 52, left of the ICMS lines and the classifications,
// which start at 54. So this box can run down beside both without overlapping them.
constexpr int kLarguraAdicionais = 48;

// The statements of a call, prepared once and bound per note; the Itajai form's open with its
// program tag.
struct Consultas {
    // Dereferences the global data module for its connection, so it can be built only while that
    // module exists. The producer names are read from the configuration here once and serve for
    // the whole call.
    explicit Consultas(const FormaPlanta& f)
        : itens(frame::DataModule_Library->Data_Base), parcelas(frame::DataModule_Library->Data_Base),
          grupos(frame::DataModule_Library->Data_Base), tributacao(frame::DataModule_Library->Data_Base),
          classificacoes(frame::DataModule_Library->Data_Base),
          produtor(NomesProdutor::LeConfiguracao(u"nota_saida_duvesca"_s, {2, 6}))
    {
        const QString tag = f.etiqueta ? Etiqueta(*f.etiqueta) : QString();
        itens.setSql(tag + QString::fromUtf8(Q_Itens_Estendido));
        parcelas.setSql(tag + QString::fromUtf8(Q_Parcelas));
        grupos.setSql(tag + ObservacoesGrupoIcms());
        tributacao.setSql(tag + QString::fromUtf8(Q_Tributacao));
        classificacoes.setSql(tag + QString::fromUtf8(Q_Classificacoes));
    }
    // Closes, binds the note and reopens, so one prepared statement serves note after note. The
    // parameter name must be the one in that statement's text, and the names differ from query to
    // query. The result stays open until the caller closes it.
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

// Prints one note from the top of the form to the stub. Tables whose line is `item` print at
// `estado.linha`, so each step sets or advances it before printing one. The item query stays open
// to the end because Ibiuna's list walks its rows a second time.
void CorpoPlanta(NotaAvulsa& n, const FormaPlanta& f, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(f.cabecalho);

    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    std::size_t k = 0;
    // The second condition keeps `k` inside the form's places: with six titles Itajai's form
    // prints the first four by due date.
    for (parcelas.first(); !parcelas.eof() && k < f.parcelas.size(); parcelas.next(), ++k) {
        const LugarParcela& l = f.parcelas[k];
        p.Imp(l.linha, l.numero, parcelas.field(u"NUMERO_TITULO"_s).asString());
        p.Imp(l.linha, l.vencimento, TextoDoCampo(parcelas.field(u"DATA_VENCIMENTO"_s)));
        // Right-aligned in ten characters so that amounts line up at the decimals: 1.234,50 takes
        // eight and gets two blanks before it.
        p.Imp(l.linha, l.valor, frame::AlinhaDireita(platform::formatFloat(QString::fromUtf8(kValor),
                                                                          parcelas.field(u"VALOR"_s).asFloat()), 10));
    }
    parcelas.close();

    // The body: items and their descriptions' pieces, the observations, the CIF clause.
    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    estado.linha = f.linhaItens;
    for (itens.first(); !itens.eof(); itens.next()) {
        // Accents are removed before the cut, so the width of 50 counts the characters that are
        // really printed.
        const QStringList pedacos = PedacosCorpo(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString()),
                                                 kLarguraDescricao, kPedacosDescricao);
        LinhaCorpo(estado);
        // The item table takes the description from this text and not from the query, so it has to
        // be set before the row is printed. `value(0)` gives an empty string for an empty list, so
        // an item without a description still prints its other columns.
        estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(f.item, itens);
        // The first piece went out with the item's own line; the rest stand alone in the
        // description column, each using up a body line.
        for (int i = 1; i < pedacos.size(); ++i) {
            LinhaCorpo(estado);
            p.Imp(estado.linha, 16, pedacos[i]);
        }
    }
    // The items leave `estado.linha` on the last line printed, and this moves it to the first free
    // one. From here the order is reversed: the observation loops print first and then step on, so
    // they leave it on a free line again.
    ++estado.linha;
    for (const QString& pedaco : PedacosCorpo(nota.field(u"OBSERVACOES_CORPO"_s).asString(), kLarguraObservacao, 2)) {
        p.Imp(estado.linha, 16, pedaco);
        LinhaCorpo(estado);
    }
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next()) {
        // Up to three pieces, 366 characters, for each text. The first starts at column 16 and its
        // continuations at 11, which shows where a new text begins.
        const QStringList pedacos = PedacosCorpo(grupos.field(u"OBSERVACAO"_s).asString(), kLarguraObservacao, 3);
        for (int i = 0; i < pedacos.size(); ++i) {
            p.Imp(estado.linha, i == 0 ? 16 : 11, pedacos[i]);
            LinhaCorpo(estado);
        }
    }
    grupos.close();
    // A spacer line that moves the position but is not counted in `linhasItens`. With 18 body
    // lines there is a gap before the clause; with 19 the clause follows directly as the
    // twentieth.
    if (estado.linhasItens < 19) ++estado.linha;
    const QString cif = ClausulaCif(nota.field(u"TIPO_FRETE"_s).asString(), nota.field(u"FRETE"_s).asFloat());
    if (!cif.isEmpty()) {
        ++estado.linhasItens;
        p.Imp(estado.linha, 16, cif);
    }
    // Checked once, after the last body line, so the count covers description pieces, observations
    // and the CIF clause as well as the items.
    VerificaLimiteItens(estado, kLimiteCorpo);

    n.Imprime(f.totais);
    n.Imprime(f.transportador);

    // The additional data box: the producer line, then the additional observations, from its
    // first line (with or without a producer line).
    estado.linha = f.linhaAdicionais;
    const QVariant empresa = nota.field(u"CODIGO_EMPRESA"_s).value();
    const QString produtor = LinhaProdutor(q.produtor, empresa, nota.field(u"RAZAO_SOCIAL_EMPRESA"_s).asString(),
                                           nota.field(u"SIF"_s).asString());
    // The line advances once per printed piece and the next loop carries on from it: two producer
    // pieces on Itajai's form take 51 and 52, and the observations start at 53. Together the two
    // loops print nine lines at most.
    for (const QString& pedaco : PedacosCorpo(produtor, kLarguraAdicionais, 3)) p.Imp(estado.linha++, 5, pedaco);
    for (const QString& pedaco : PedacosCorpo(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString(), kLarguraAdicionais, 6))
        p.Imp(estado.linha++, 5, pedaco);

    // The ICMS lines beside it, the box's lines at most: an eighth would reach the classifications.
    platform::Query& tributacao = q.abre(q.tributacao, "SEQUENCIAL_NOTA_SAIDA", seq);
    // The line is worked out from this count because the observations have left `estado.linha`
    // elsewhere. On Ibiuna's form the seventh row falls on 55 + 6 = 61.
    int linhas = 0;
    for (tributacao.first(); !tributacao.eof() && linhas < f.linhasTributacao; tributacao.next(), ++linhas) {
        estado.linha = f.linhaTributacao + linhas;
        n.Imprime(kTributacao, tributacao);
    }
    tributacao.close();

    platform::Query& classificacoes = q.abre(q.classificacoes, "SEQ_NOTA", seq);
    // Gathered in full first, so the query is closed before the grid prints. An entry is the code,
    // a hyphen and the fiscal classification.
    QStringList entradas;
    for (classificacoes.first(); !classificacoes.eof(); classificacoes.next())
        entradas << classificacoes.field(u"CODIGO_CLASSIFICACAO"_s).asString() + u'-'
                        + classificacoes.field(u"CLASSIFICACAO_FISCAL"_s).asString();
    classificacoes.close();
    ImprimeClassificacoes(p, entradas, f.classificacoes);

    n.Imprime(f.canhoto);
    if (f.itemLista) {
        estado.linha = f.linhaLista;
        for (itens.first(); !itens.eof(); itens.next(), ++estado.linha) {
            estado.textos.insert(u"DESCRICAO"_s, QString());
            n.Imprime(*f.itemLista, itens);
        }
    }
    itens.close();
}

// The two plants share geometry, numbering and header query; only the program tag differs, so a
// change here reaches both forms.
DescricaoLeiauteAvulsa LeiautePlanta(const FormaPlanta& f)
{
    const QString tag = f.etiqueta ? Etiqueta(*f.etiqueta) : QString();
    return {
        .geometria = {96, 150, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, std::nullopt},
        .dialogoNotaAvulsa = false,
        .setup = true,
        .numeracao = Numeracao::DaNota,
        .pulaMilhao = false,
        .repasses = {},
        .textoNotas = tag + TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
        .marcacao = {.etiqueta = f.etiqueta},
    };
}

void ImprimePlanta(const Chamada& chamada, const FormaPlanta& f)
{
    // Built on the first call and kept for later ones, not at program start.
    static const DescricaoLeiauteAvulsa ibiuna = LeiautePlanta(kIbiuna), itajai = LeiautePlanta(kItajai);
    // Empty until the first note arrives, so a call that prints no note prepares no statements.
    // Later notes of the same call reuse it, and it is released on return.
    std::optional<Consultas> q;
    // The layout is chosen by the address of `f`, not by its contents: a copy of kIbiuna would get
    // Itajai's layout. A third form needs its own layout and its own branch here.
    ImprimeNotasAvulsas(chamada, &f == &kIbiuna ? ibiuna : itajai, [&](NotaAvulsa& n) {
        if (!q) q.emplace(f);
        CorpoPlanta(n, f, *q);
    });
}

} // namespace

void ImpressaoNotaAvulsaDuvescaIbiuna(const Chamada& chamada) { ImprimePlanta(chamada, kIbiuna); }
void ImpressaoNotaAvulsaDuvescaItajai(const Chamada& chamada) { ImprimePlanta(chamada, kItajai); }

} // namespace tulva::layouts::manual_notes
