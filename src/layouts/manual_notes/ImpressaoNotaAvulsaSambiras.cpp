// The Sambiras firm's Massaranduba plant's manual-note form: the header on every sheet, the amount
// in words and seven titles, a body of 32 lines on the kit's continuation pages, then the totals,
// carrier, producer line, additional data and the stub.
#include "layouts/manual_notes/ImpressaoNotaAvulsaSambiras.h"

#include "frame/Biblioteca.h"
#include "frame/Digitos.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/EtiquetaPrograma.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/CorpoDuvesca.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <limits>
#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";

// Compared as text. Type "2" lets kTotais print FRETE at (61, 17); with type "1" and a freight of
// 50.00 the box still reads "0,00".
bool FreteDoRemetente(const Contexto& x) { return x.linha.field(u"TIPO_FRETE"_s).asString() == u"2"; }

const platform::FonteSet kNegritoComp12{platform::TipoFonte::negrito, platform::TipoFonte::comp12};

// On every sheet.
const Bloco kCabecalho = {
    {3,  107, padrao, literal("XX")},
    {3,  147, kNegritoComp12, numeroFormulario("000000")},
    {83, 147, comp12, numeroFormulario("000000")},
    {9,  1,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  62,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {12, 1,   padrao, campo("NOME_CLIENTE")},
    {12, 112, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {12, 142, padrao, campo("DATA_EMISSAO")},
    {14, 1,   padrao, campo("ENDERECO_CLIENTE")},
    {14, 83,  padrao, campo("BAIRRO_CLIENTE")},
    {14, 120, padrao, campo("CEP_CLIENTE")},
    {14, 142, padrao, campo("DATA_SAIDA")},
    {16, 1,   padrao, campo("CIDADE_CLIENTE")},
    {16, 72,  padrao, campo("FONE_CLIENTE")},
    {16, 101, padrao, campo("UF_CLIENTE")},
    {16, 107, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {16, 142, padrao, texto("HORA_SAIDA")},
};

// A title, on the current line.
const Bloco kParcela = {
    {item, 107, padrao, campo("NUMERO_TITULO")},
    {item, 130, padrao, campo("DATA_VENCIMENTO")},
    {item, 149, padrao, mascara("VALOR", kValor, alinhaDireita(10))},
};

// Printed on estado.linha, so the line must be taken first. DESCRICAO comes from the text Corpo
// stores in estado.textos, while the other columns read the item's row. A piece of 45 from column
// 10 ends at 54, clear of the classification at 66.
const Bloco kItem = {
    {item, 1,   padrao, campo("CODIGO_PRODUTO", retRec(8))},
    {item, 10,  padrao, texto("DESCRICAO")},
    {item, 66,  padrao, campo("CODIGO_CLASSIFICACAO", corte(5))},
    {item, 73,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 79,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 85,  padrao, mascara("QUANTIDADE", "000#.###", alinhaDireita(8))},
    {item, 104, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", alinhaDireita(10))},
    {item, 136, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(10))},
    {item, 150, padrao, mascara("ICMS", "#0.0")},
    {item, 157, padrao, mascara("IPI", "#0.0")},
};

// Fixed rows, independent of the body's current line: it lands on whichever sheet is open when
// printed. RAZAO_SOCIAL_EMPRESA and SIF are read from the note's own row, so the header statement
// has to supply them.
const Bloco kTotais = {
    {59, 17,  padrao, mascara("BASE_ICMS", kValor)},
    {59, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {59, 82,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {59, 115, padrao, mascara("VALOR_ICMS_SUBSTITUICAO", kValor)},
    {59, 150, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {61, 17,  padrao, quando(FreteDoRemetente, mascara("FRETE", kValor), literal("0,00"))},
    {61, 50,  padrao, literal("0,00")},
    {61, 82,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {61, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {61, 150, padrao, mascara("VALOR_TOTAL", kValor)},
    {64, 3,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {64, 101, padrao, campo("TIPO_FRETE")},
    {64, 107, comp12, campo("PLACA_VEICULO")},
    {64, 135, padrao, campo("CGC_TRANSPORTADORA")},
    {66, 3,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {66, 76,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {66, 129, padrao, campo("UF_TRANSPORTADORA")},
    {66, 135, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {68, 5,   padrao, campo("QUANTIDADE_VOLUMES")},
    {68, 27,  padrao, campo("ESPECIE_VOLUMES")},
    {68, 123, padrao, mascara("PESO_BRUTO", "###.00", alinhaDireita(10))},
    {68, 150, padrao, mascara("PESO_LIQUIDO", "###.00", alinhaDireita(10))},
    {71, 3,   padrao, literal("MERCADORIA PRODUZIDA POR ") + campo("RAZAO_SOCIAL_EMPRESA") + literal(" SIF ") + campo("SIF")},
    {83, 35,  padrao, ClienteCanhoto(60)},
    {83, 100, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
};

// The boxes of a sheet the note goes on from, crossed out.
const Bloco kPreenchimento = {
    {59, 17, padrao, literal("********")}, {59, 50, padrao, literal("********")}, {59, 82, padrao, literal("********")},
    {59, 115, padrao, literal("********")}, {59, 150, padrao, literal("********")},
    {61, 17, padrao, literal("********")}, {61, 50, padrao, literal("********")}, {61, 82, padrao, literal("********")},
    {61, 115, padrao, literal("********")}, {61, 150, padrao, literal("********")},
    {64, 3, padrao, literal("********")}, {64, 101, padrao, literal("*")}, {64, 107, padrao, literal("********")},
    {64, 135, padrao, literal("********")},
    {66, 3, padrao, literal("********")}, {66, 76, padrao, literal("********")}, {66, 129, padrao, literal("**")},
    {66, 135, padrao, literal("********")},
    {68, 5, padrao, literal("********")}, {68, 27, padrao, literal("********")}, {68, 125, padrao, literal("********")},
    {68, 150, padrao, literal("********")},
};

// 32 body lines from 24; "A TRANSPORTAR" on the line under a full sheet's last (56), "DE
// TRANSPORTE" on 24 of the next, 31 lines under it.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 32,
    .linhaInicial = 23,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....           ", "##,###,##0.00", 10},
    .deTransporte = {"DE TRANSPORTE....           ", "##,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::Sempre,
    .preenchimento = &kPreenchimento,
};

constexpr int kLinhaExtenso = 19;
constexpr int kPrimeiraParcela = 18;
constexpr int kParcelas = 7;           // rows 18 to 24
// Passed as the limit of pieces, so long texts run on to continuation pages instead of being cut.
constexpr int kSemLimite = std::numeric_limits<int>::max();

// Defined above kLeiaute, whose initializer uses it: constants of one source file are initialized
// in the order they are written.
const QString kEtiqueta = Etiqueta(EtiquetaPrograma::Prg7962);

// One set of statements for the whole job: the texts are set once here and only the note's key
// changes. The constructor reads DataModule_Library, which must exist by then.
struct Consultas {
    Consultas()
        : itens(frame::DataModule_Library->Data_Base), parcelas(frame::DataModule_Library->Data_Base),
          grupos(frame::DataModule_Library->Data_Base)
    {
        itens.setSql(kEtiqueta + QString::fromUtf8(Q_Itens_Estendido));
        parcelas.setSql(kEtiqueta + QString::fromUtf8(Q_Parcelas));
        grupos.setSql(kEtiqueta + ObservacoesGrupoIcms());
    }
    // Closes first, so the query left from the previous note can take a new key and run again.
    // Returns the same query, not a copy; the parameter's name differs between the three
    // statements.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query itens, parcelas, grupos;
};

// Prints one note from top to bottom. estado.linha is the cursor shared by the words, the titles
// and the body, so the order of the blocks matters.
void Corpo(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    // Used twice: called at once for the first sheet, and handed to paginas for the sheets that
    // follow.
    const auto cabecalho = [&] { n.Imprime(kCabecalho); };
    cabecalho();

    // The amount in words from 19, the titles from 18 (first sheet only).
    estado.linha = kLinhaExtenso;
    // Pieces of 80 from column 17 end at 96 at the latest, so they can share rows with the titles,
    // which start at 107.
    ImprimePedacos(p, estado,
                   PedacosAteOFim(frame::ValorPorExtenso(nota.field(u"VALOR_TOTAL"_s).asFloat()).toUpper(), 80), 17);
    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    // Set outright, so the titles' rows do not depend on how many pieces the words took.
    estado.linha = kPrimeiraParcela;
    int k = 0;
    // Three titles take rows 18, 19 and 20; an eighth or later one is left out.
    for (parcelas.first(); !parcelas.eof() && k < kParcelas; parcelas.next(), ++k, ++estado.linha)
        n.Imprime(kParcela, parcelas);
    parcelas.close();

    // From here the body's rows come through paginas; nothing below assigns estado.linha directly.
    // The callback refers to n, so paginas must not outlive this call.
    PaginasNota paginas(kContinuacao, estado, {&p, [&](const Bloco& b) { n.Imprime(b); }, cabecalho});
    // A line of text alone: it takes up room on the sheet but passes no amount to the carried
    // total.
    const auto linhaCorpo = [&](int coluna, const QString& texto) {
        paginas.Linha();
        paginas.Conta(1);
        p.Imp(estado.linha, coluna, texto);
    };
    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    for (itens.first(); !itens.eof(); itens.next()) {
        // A description of 100 characters without line breaks gives pieces of 45, 45 and 10, so
        // the item takes three body lines.
        const QStringList pedacos = PedacosCorpo(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString()), 45, kSemLimite);
        // The line is taken before the amount is counted: when item 33 of one-line items opens a
        // new sheet, the total carried from the first covers 32 items, without this one.
        paginas.Linha();
        paginas.Conta(1, itens.field(u"VALOR_TOTAL"_s).asFloat());
        // Replaced for every item, or the previous description would print again. value(0) gives
        // an empty text when there are no pieces, so the item still prints.
        estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(kItem, itens);
        // The further pieces go under the description's column; the amount was counted with the
        // first line and is not repeated.
        for (qsizetype i = 1; i < pedacos.size(); ++i) linhaCorpo(10, pedacos[i]);
    }
    itens.close();
    // 150 characters from column 7 end at 156, within the page's 165 columns.
    for (const QString& pedaco : PedacosCorpo(nota.field(u"OBSERVACOES_CORPO"_s).asString(), 150, kSemLimite))
        linhaCorpo(7, pedaco);
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next())
        for (const QString& pedaco : PedacosCorpo(grupos.field(u"OBSERVACAO"_s).asString(), 145, kSemLimite))
            linhaCorpo(11, pedaco);
    grupos.close();
    const QString cif = ClausulaCif(nota.field(u"TIPO_FRETE"_s).asString(), nota.field(u"FRETE"_s).asFloat());
    // An empty clause takes no body line.
    if (!cif.isEmpty()) linhaCorpo(11, cif);

    // Only after the last body line: any earlier, a change of sheet could leave the totals on a
    // sheet the note goes on from.
    n.Imprime(kTotais);
    // The additional data: 140 characters at most, on 72 and 73.
    const QString adicionais = frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString());
    if (!adicionais.isEmpty()) {
        // 100 characters give 70 on row 72 and 30 on row 73; exactly 70 leave row 73 unused, and
        // what lies beyond 140 is dropped.
        p.Imp(72, 3, adicionais.left(70));
        if (adicionais.size() > 70) p.Imp(73, 3, adicionais.mid(70, 70));
    }
}

// 88 lines at 8 per inch make an 11-inch page; the lowest row printed here is the stub's, 83.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {88, 165, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true},
    .dialogoNotaAvulsa = false,
    .setup = true,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .textoNotas = kEtiqueta + TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
    .marcacao = {.etiqueta = EtiquetaPrograma::Prg7962},
};

} // namespace

void ImpressaoNotaAvulsaSambirasMassaranduba(const Chamada& chamada)
{
    // Declared outside the callback so that all notes of the job share the queries. They are
    // created with the first note, so a job without notes creates none, and are released on
    // return.
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        Corpo(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes
