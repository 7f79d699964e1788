// Zelmatra's company-7 form: the items on counted continuation sheets with the header on every
// sheet, the ICMS of the note's service tax row, no titles, no printed number.
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatraEmpresa7.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/InscricaoFormatada.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasZelmatra.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// The ICMS boxes of the form: the note's first tax row of type 11 (its notes are service notes).
const char* const kIcms = R"(
    SELECT ts.base_calculo, ts.imposto_debitado
      FROM tulva_fis.tributacao_saida ts
     WHERE ts.sequencial_nota_saida = :sequencial_nota_saida
       AND ts.codigo_tipo_imposto = 11
     LIMIT 1)";

// One mask for the item totals, the note's total and the ICMS boxes, so amounts look alike
// wherever they print. The zeros in it force a digit before the decimals and two after, which is
// why a zero still prints.
const char* const kValor = "###,###,##0.00";

// A column without accents.
Conteudo semAcentos(const char* nome, int corteEm = 0)
{
    // The lambda outlives this call, kept in the constant blocks below, so both values are
    // captured by copy. The name is copied only as a pointer and must therefore be a string
    // literal.
    return [nome, corteEm](const Contexto& x) {
        // A cut of 0 means the whole text. The cut comes before the accents are removed, so the 25
        // of the operation's description counts characters of the stored text.
        const QString t = TextoDoCampo(x.linha.field(QString::fromUtf8(nome)));
        return frame::RemoveAcentos(corteEm ? t.left(corteEm) : t);
    };
}

// The header, whole on every sheet.
const Bloco kCabecalho = {
    {8,  2,  padrao, semAcentos("DESCRICAO_NATUREZA_OPERACAO", 25)},
    {8,  30, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 2,  padrao, semAcentos("NOME_CLIENTE")},
    {11, 62, padrao, documento("CGC_CLIENTE")},
    {11, 85, padrao, campo("DATA_EMISSAO")},
    {13, 2,  padrao, semAcentos("ENDERECO_CLIENTE")},
    {13, 53, padrao, semAcentos("BAIRRO_CLIENTE")},
    {13, 71, padrao, campo("CEP_CLIENTE")},
    {13, 85, padrao, campo("DATA_SAIDA", corte(10))}, // a timestamp: its date
    {15, 2,  padrao, semAcentos("CIDADE_CLIENTE")},
    {15, 39, padrao, campo("FONE_CLIENTE")},
    {15, 58, padrao, campo("UF_CLIENTE")},
    {15, 63, padrao, texto("INSCRICAO_ESTADUAL_CLIENTE")}, // tulva.formata_rg_inscricao
    {15, 86, padrao, texto("HORA_SAIDA")},
};

// The first line of an item. Figures come from the query's row, the description from the state's
// texts, because only its first piece belongs here. A piece of 40 from column 14 ends at 53, short
// of the quantity at 57.
const Bloco kItem = {
    {item, 57, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 69, padrao, mascara("VALOR_UNITARIO", "###,##0.0000", retRec(8))},
    {item, 81, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 14, padrao, texto("DESCRICAO")},
};
// The further lines of a description, under the first piece and without figures, so an item's
// amounts print once.
const Bloco kPedaco = {
    {item, 14, padrao, texto("DESCRICAO")},
};
const Bloco kObservacao = {
    {item, 5, comp17, texto("OBSERVACAO")},
};

// Fixed rows, unlike the item blocks: items fill 18 to 36 at most and the transport line takes 37,
// which leaves 38 as the first free row.
const Bloco kObservacaoCorpo = {
    {38, 5, padrao, texto("CORPO_1")},
    {39, 5, padrao, texto("CORPO_2")},
    {40, 5, padrao, texto("CORPO_3")},
    {41, 5, padrao, texto("CORPO_4")},
};

// The two ICMS boxes are texts already formatted by CorpoEmpresa7, which must set them before
// printing this block. VALOR_TOTAL is the note's here, since the block is printed without the item
// query, while the same name in kItem is the item's.
const Bloco kTotais = {
    {43, 6,  padrao, texto("BASE_CALCULO")},
    {43, 21, padrao, texto("IMPOSTO_DEBITADO")},
    {43, 75, padrao, mascara("VALOR_TOTAL", kValor)},
    {46, 2,  padrao, semAcentos("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 56, padrao, campo("TIPO_FRETE")},
    {46, 59, padrao, campo("PLACA_VEICULO")},
    {46, 77, padrao, campo("CGC_TRANSPORTADORA")},
    {48, 2,  padrao, semAcentos("ENDERECO_TRANSPORTADORA")},
    {48, 50, padrao, semAcentos("CIDADE_TRANSPORTADORA")},
    {48, 73, padrao, campo("UF_TRANSPORTADORA")},
    {48, 77, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {50, 6,  padrao, campo("QUANTIDADE_VOLUMES")},
    {50, 15, padrao, campo("ESPECIE_VOLUMES")},
    {50, 71, padrao, mascara("PESO_BRUTO", "###.000")},
    {50, 86, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// The additional observations: up to 41 characters in the page's font on 52, a longer text in
// comp12, 42 a line on 52 to 55.
const Bloco kAdicionaisCurtas = {
    {52, 2, padrao, texto("ADICIONAIS_1")},
};
const Bloco kAdicionaisLongas = {
    {52, 2, comp12, texto("ADICIONAIS_1")},
    {53, 2, comp12, texto("ADICIONAIS_2")},
    {54, 2, comp12, texto("ADICIONAIS_3")},
    {55, 2, comp12, texto("ADICIONAIS_4")},
};

// The boxes of a sheet the note goes on from, crossed out; no number.
const Bloco kPreenchimento = {
    {43, 2, padrao, literal("**********")}, {43, 19, padrao, literal("**********")},
    {43, 72, padrao, literal("*******************")},
    {46, 2, padrao, literal("****************************************")}, {46, 56, padrao, literal("*")},
    {46, 59, padrao, literal("**********")}, {46, 76, padrao, literal("************")},
    {48, 2, padrao, literal("****************************************")}, {48, 50, padrao, literal("*********************")},
    {48, 73, padrao, literal("**")}, {48, 76, padrao, literal("*************")},
    {50, 2, padrao, literal("*******")}, {50, 12, padrao, literal("*******")}, {50, 70, padrao, literal("**********")},
    {50, 85, padrao, literal("**********")},
};

// Nineteen item lines from 18 (every description piece and observation line counted, so they
// never run into the body observation on 38); "A TRANSPORTAR" on the line below a full sheet's
// last, "DE TRANSPORTE" at column 28 of 18 of the next and eighteen lines under it.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 19,
    .linhaInicial = 17,
    .linhaContinuacao = 17,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE ..... ", "###,###,##0.00", 28},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .quebraAposUltima = true,
};

// The longest product observation that stays on one line: 55 characters take one, 56 take two.
const int kObservacaoCurta = 55;

// The serial is recorded although no block above prints it. The local time asked for here serves
// the first header; later sheets refresh it in CorpoEmpresa7.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 166, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .setupConfirma = true,
    .numeracao = Numeracao::FormularioSempre,
    .pulaMilhao = true,
    .repasses = {},
    .textoNotas = NotasZelmatra(false),
    .marcacao = {.gravaNumero = true, .uf = true},
    .momentoMarcacao = MomentoMarcacao::ComASerieEDepois,
    .horaLocal = true,
};

// The queries and the registration formatter shared by the notes of one run. The SQL is set once
// in the constructor, and each note only binds its own key and opens them again.
struct Preparado {
    platform::Query itens{frame::DataModule_Library->Data_Base};
    platform::Query icms{frame::DataModule_Library->Data_Base};
    InscricaoFormatada inscricao{frame::Data_Base()};
    Preparado()
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Zelmatra));
        icms.setSql(QString::fromUtf8(kIcms));
    }
};

// Prints one note from top to bottom. The order follows the paper: header, items with their sheet
// breaks, then the fixed rows from 38 down, which must wait until the last sheet is known.
void CorpoEmpresa7(NotaAvulsa& n, Preparado& p)
{
    const QVariant chave = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    // Comes before the header, which reads INSCRICAO_ESTADUAL_CLIENTE from the state's texts and
    // not from the note's row.
    InscricaoZelmatra(n, p.inscricao);

    // Opens the items for the loop below; the flag it returns is used only at the end, to leave
    // out the additional observations.
    const bool lote = AbreItensZelmatra(n, p.itens);

    n.Imprime(kCabecalho);
    // Each continuation sheet's header reads the workstation's clock again.
    const auto cabecalhoContinuacao = [&] {
        // Set before the block is printed, since kCabecalho takes the time from this text.
        n.estado.textos.insert(u"HORA_SAIDA"_s, HoraLocal().toString(u"hh:mm:ss"_s));
        n.Imprime(kCabecalho);
    };
    // Local to the note, so sheet count and carried total start afresh with each one. It works on
    // the same state as the blocks, whose item row follows the current line.
    PaginasNota paginas(kContinuacao, n.estado, {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, cabecalhoContinuacao});
    for (p.itens.first(); !p.itens.eof(); p.itens.next()) {
        const QStringList pedacos = Pedacos(frame::JuntaLinhas(p.itens.field(u"DESCRICAO"_s).asString()), 40, 5);
        paginas.Linha();
        // The value goes with the first piece only; the further lines are counted without one, or
        // the carried total would add the item more than once.
        paginas.Conta(1, p.itens.field(u"VALOR_TOTAL"_s).asFloat());
        // value(0) gives an empty text when the description yields no piece, so such an item still
        // prints its figures.
        n.estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(kItem, p.itens);
        // Each piece asks for its own line, so a description can run over a sheet's end. After six
        // items of three pieces (18 lines), the seventh prints its first piece on the nineteenth
        // line and the other two on the next sheet.
        for (int k = 1; k < pedacos.size(); ++k) {
            paginas.Linha();
            paginas.Conta(1);
            n.estado.textos.insert(u"DESCRICAO"_s, pedacos[k]);
            n.Imprime(kPedaco, p.itens);
        }
        const QString observacao = frame::RemoveAcentos(p.itens.field(u"OBSERVACAO"_s).asString());
        if (observacao.isEmpty()) continue;
        // At most two lines, of 55 and 100 characters: 120 characters give 55 and 65, and anything
        // past 155 is not printed.
        const QStringList linhas = observacao.size() > kObservacaoCurta
                                       ? QStringList{observacao.left(kObservacaoCurta), observacao.mid(kObservacaoCurta, 100)}
                                       : QStringList{observacao};
        // Both lines are requested in one call, so the loop below moves to the second by itself
        // instead of asking for another.
        paginas.Linha(int(linhas.size()));
        paginas.Conta(int(linhas.size()));
        for (int k = 0; k < linhas.size(); ++k) {
            if (k > 0) ++n.estado.linha;
            n.estado.textos.insert(u"OBSERVACAO"_s, linhas[k]);
            n.Imprime(kObservacao, p.itens);
        }
    }
    // A continued note whose last sheet is full goes on to one more, its totals under "DE
    // TRANSPORTE".
    if (paginas.pagina() > 1) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    const QString corpo = frame::RemoveAcentos(frame::JuntaLinhas(n.nota.field(u"OBSERVACOES_CORPO"_s).asString()));
    // Four slices of 90: a text of 200 gives 90, 90, 20 and an empty one, and what lies past 360
    // is dropped. All four are written even when empty, so the block finds each text it names.
    for (int k = 0; k < 4; ++k) n.estado.textos.insert(u"CORPO_%1"_s.arg(k + 1), corpo.mid(90 * k, 90));
    n.Imprime(kObservacaoCorpo);

    // No tax row of type 11: the boxes print 0,00.
    p.icms.close();
    // The query object is reused from note to note, hence closed before it is bound to this note's
    // key.
    p.icms.bind(u"sequencial_nota_saida"_s, chave);
    p.icms.open();
    const bool temIcms = !p.icms.eof();
    // Each name is both the query's column and the text kTotais looks up, so the three places must
    // agree.
    for (const char* campo : {"BASE_CALCULO", "IMPOSTO_DEBITADO"})
        n.estado.textos.insert(QString::fromUtf8(campo),
                               platform::formatFloat(QString::fromUtf8(kValor),
                                                     temIcms ? p.icms.field(QString::fromUtf8(campo)).asFloat() : 0.0));
    p.icms.close();
    n.Imprime(kTotais);

    const QString adicionais = frame::RemoveAcentos(frame::JuntaLinhas(n.nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString()));
    if (!lote && !adicionais.isEmpty()) {
        // Slices of 42, up to 168 characters. The short block prints only the first, which holds
        // the whole text when it has 41 or fewer; exactly 42 already takes the comp12 block.
        for (int k = 0; k < 4; ++k) n.estado.textos.insert(u"ADICIONAIS_%1"_s.arg(k + 1), adicionais.mid(42 * k, 42));
        n.Imprime(adicionais.size() <= 41 ? kAdicionaisCurtas : kAdicionaisLongas);
    }
}

} // namespace

void ImpressaoNotaAvulsaZelmatraEmpresa7(const Chamada& chamada)
{
    // Built at the first note and kept for the rest, so a run that reaches no note never creates
    // the queries.
    std::optional<Preparado> p;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!p) p.emplace();
        CorpoEmpresa7(n, *p);
    });
}

} // namespace tulva::layouts::manual_notes
