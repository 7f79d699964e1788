// Colbrente's pre-printed manual-note form: one sheet a note: the header, the titles flowing from
// row 18, a body of at most 13 lines, the totals and the carrier.
#include "layouts/manual_notes/ImpressaoNotaAvulsaColbrente.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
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

// One mask serves the money boxes and the amount inside a title's text, so changing it also
// changes how many titles fit on a row.
const char* const kValor = "###,###,##0.00";

// Compared as text with exactly "2"; for another value kTotais shows "0,00" in the freight box,
// whatever the note's FRETE.
bool FreteDoRemetente(const Contexto& x) { return x.linha.field(u"TIPO_FRETE"_s).asString() == u"2"; }

// A cell is a row, a column, a pitch and the source of its text. The rows here are fixed and end
// at 16, above the titles' area.
const Bloco kCabecalho = {
    {4,  96,  padrao, literal("XX")},
    {4,  128, comp12, numeroFormulario("000000")},
    {9,  1,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  52,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {12, 1,   padrao, campo("NOME_CLIENTE")},
    {12, 96,  padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {12, 138, padrao, campo("DATA_EMISSAO")},
    {14, 1,   padrao, campo("ENDERECO_CLIENTE")},
    {14, 83,  padrao, campo("BAIRRO_CLIENTE")},
    {14, 111, padrao, campo("CEP_CLIENTE")},
    {14, 138, padrao, campo("DATA_SAIDA")},
    {16, 1,   padrao, campo("CIDADE_CLIENTE")},
    {16, 68,  padrao, campo("FONE_CLIENTE")},
    {16, 89,  padrao, campo("UF_CLIENTE")},
    {16, 96,  padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// An item, on the current row; its description whole (a long one runs on into the columns after it).
const Bloco kItem = {
    {item, 1,   padrao, campo("CODIGO_PRODUTO", retRec(5))},
    {item, 9,   padrao, campo("DESCRICAO")},
    {item, 76,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 84,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 93,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 97,  padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 108, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(10))},
    {item, 127, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 145, padrao, mascara("ICMS", "#0.0")},
};

// Fixed rows from 41 down, printed after the body. A body within its limit ends by row 34, so the
// two cannot meet.
const Bloco kTotais = {
    {41, 19,  padrao, mascara("BASE_ICMS", kValor)},
    {41, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {41, 85,  padrao, literal("0,00")},
    {41, 115, padrao, literal("0,00")},
    {41, 140, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {43, 19,  padrao, quando(FreteDoRemetente, mascara("FRETE", kValor), literal("0,00"))},
    {43, 50,  padrao, literal("0,00")},
    {43, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {43, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {43, 140, padrao, mascara("VALOR_TOTAL", kValor)},
    {46, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 73,  padrao, campo("TIPO_FRETE")},
    {46, 79,  comp12, campo("PLACA_VEICULO")},
    {46, 105, padrao, campo("CGC_TRANSPORTADORA")},
    {48, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {48, 70,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {48, 97,  padrao, campo("UF_TRANSPORTADORA")},
    {48, 105, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {50, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
    {50, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {50, 105, padrao, mascara("PESO_BRUTO", "###.000")},
    {50, 138, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// The titles' area: rows 18 to 21, a row up to column 146, ten blanks between titles.
constexpr int kLinhaTitulos = 18;
constexpr int kUltimaLinhaTitulos = 21;
// Compared with the starting column plus the length: titles of 28 characters start at 1, 39, 77
// and 115 (115 + 28 = 143), and a fifth, due at 153, goes to the next row.
constexpr int kColunaFimTitulos = 146;
constexpr int kEntreTitulos = 10;
constexpr int kLinhaItens = 21; // the row before the first item
constexpr int kLimite = 13;

// Holds the queries for the whole run. The constructor sets just the SQL, because the note's key
// arrives with the call that opens a query.
struct Consultas {
    Consultas()
        : itens(frame::DataModule_Library->Data_Base), parcelas(frame::DataModule_Library->Data_Base),
          grupos(frame::DataModule_Library->Data_Base)
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Classificados));
        parcelas.setSql(QString::fromUtf8(Q_Parcelas));
        grupos.setSql(ObservacoesGrupoIcms());
    }
    // Closes first, so that one query object serves note after note. The parameter name must match
    // that query's own SQL: the three calls in Corpo use three different names. The reference
    // returned is the member itself, which the caller closes after reading its rows.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query itens, parcelas, grupos;
};

// Prints one sheet from top to bottom. `estado.linha` is the row the `item` cells print on, and
// `estado.linhasItens` counts the body lines towards the limit; a blank row moves the first
// without adding to the second.
void Corpo(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(kCabecalho);

    // The titles as one flowing text; one that would reach the item rows is not printed.
    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    // The titles keep a row and column of their own; `estado.linha` is set afresh for the body
    // further down.
    int linha = kLinhaTitulos, coluna = 1;
    for (parcelas.first(); !parcelas.eof(); parcelas.next()) {
        const QString titulo = parcelas.field(u"NUMERO_TITULO"_s).asString() + u"  "_s
                             + parcelas.field(u"DATA_VENCIMENTO"_s).asString() + u"  "_s
                             + platform::formatFloat(QString::fromUtf8(kValor), parcelas.field(u"VALOR"_s).asFloat());
        if (titulo.size() + coluna > kColunaFimTitulos) {
            ++linha;
            coluna = 1;
        }
        // Tested after the wrap, so row 21 is still filled, and the first title due on 22 ends the
        // loop together with those after it.
        if (linha > kUltimaLinhaTitulos) break;
        p.Imp(linha, coluna, titulo);
        coluna += int(titulo.size()) + kEntreTitulos;
    }
    parcelas.close();

    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    estado.linha = kLinhaItens;
    estado.linhasItens = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        // Moves on before the print, since the starting row is the one above the first item.
        LinhaCorpo(estado);
        n.Imprime(kItem, itens);
    }
    itens.close();
    // Steps from the last item's row to the next free one, uncounted. From here on the
    // observations print first and move on afterwards.
    ++estado.linha;
    for (const QString& pedaco : PedacosCorpo(nota.field(u"OBSERVACOES_CORPO"_s).asString(), 150, 2)) {
        p.Imp(estado.linha, 9, pedaco);
        LinhaCorpo(estado);
    }
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next())
        for (const QString& pedaco : PedacosCorpo(grupos.field(u"OBSERVACAO"_s).asString(), 143, 3)) {
            p.Imp(estado.linha, 9, pedaco);
            LinhaCorpo(estado);
        }
    grupos.close();
    // A blank row before the clause while there is room: with 11 lines counted the row goes from
    // 33 to 34, with 12 it is 34 already, so the clause stays clear of the totals either way.
    if (estado.linhasItens < 12) ++estado.linha;
    const QString cif = ClausulaCif(nota.field(u"TIPO_FRETE"_s).asString(), nota.field(u"FRETE"_s).asFloat());
    if (!cif.isEmpty()) {
        // The clause counts as a body line too: after 13 others it makes 14, one over the limit.
        ++estado.linhasItens;
        p.Imp(estado.linha, 11, cif);
    }
    VerificaLimiteItens(estado, kLimite);
    n.Imprime(kTotais);
}

// 160 columns at 20 cpi make 8 inches and 66 lines at 6 per inch make 11. The cells above are
// placed for this pitch and spacing, so a change here shifts them against the pre-printed boxes.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 160, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, true},
    .dialogoNotaAvulsa = false,
    .setup = true,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .textoNotas = TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
    .marcacao = {},
};

} // namespace

void ImpressaoNotaAvulsaColbrente(const Chamada& chamada)
{
    // Filled at the first note, so a run that reaches no note sets up no queries; it lives outside
    // the callback so that later notes reuse them.
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        Corpo(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes
