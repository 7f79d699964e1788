// Quendal's pre-printed outgoing notes, its plant's form and the northern plant's as a delta over
// it: one job for the selection, a page a note of 66 lines at 12 cpi, items and observations
// without a row limit, the observations wrapped to 61 columns, the state registration formatted by
// the database, the slaughterhouse that killed the company's own cattle, and the stub.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaQuendal.h"

#include "frame/Rotinas.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/InscricaoFormatada.h"
#include "layouts/base/ObservacoesQuebradas.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;

namespace {

// The mask shared by the totals boxes, the item total, the stub and FreteImpresso, so a change
// here reaches all of them. The unit price keeps its own shorter mask in kItem.
const char* const kValor = "###,###,##0.00";

// The form number: its last six digits when it has more (1000001 prints 000001), else "000000".
Conteudo UltimosSeis()
{
    // The number is read when the block prints, not when the table is built, so one static table
    // serves the notes of a whole job. Six digits or fewer take the mask: 123 prints 000123 and
    // 123456 stays as it is.
    return [](const Contexto& x) {
        const QString numero = FloatToStr(x.numeroFormulario);
        return numero.size() > 6 ? numero.right(6) : platform::formatFloat(u"000000"_s, x.numeroFormulario);
    };
}

// The carrier's CNPJ of 14 characters in its pattern; any other text as it is.
Conteudo CnpjTransportadora()
{
    // The length alone decides: 11222333000144 prints 11.222.333/0001-44, while an 11-character
    // document, or one already punctuated and so longer than 14, passes through untouched.
    return [](const Contexto& x) {
        const QString c = x.linha.field(u"CGC_TRANSPORTADORA"_s).asString();
        if (c.size() != 14) return c;
        return c.mid(0, 2) + u'.' + c.mid(2, 3) + u'.' + c.mid(5, 3) + u'/' + c.mid(8, 4) + u'-' + c.mid(12, 2);
    };
}

// ---- quendal

const Bloco kNumero = {
    {3, 60, normal, literal("XX")},
    {3, 86, normal, UltimosSeis()},
};

// Each entry is line, column, font and content. The texto entries (HORA,
// INSCRICAO_ESTADUAL_CLIENTE, SELO_FISCAL) read values that CorpoQuendal puts in n.estado.textos,
// so those inserts have to come before this block prints.
const Bloco kCabecalho = {
    {8,  2,  normal, campo("CODIGO_NATUREZA_OPERACAO") + literal("-") + campo("DESCRICAO_NATUREZA_OPERACAO", corte(25))},
    {8,  30, normal, campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 2,  normal, campo("NOME_ENTIDADE_CLIENTE")},
    {11, 62, normal, documento("CGC_CLIENTE")},
    {11, 85, normal, campo("DATA_EMISSAO")},
    {13, 2,  normal, campo("ENDERECO_CLIENTE")},
    {13, 53, normal, campo("BAIRRO_CLIENTE")},
    {13, 73, normal, campo("CEP_CLIENTE")},
    {13, 85, normal, campo("DATA_SAIDA")},
    {14, 86, padrao, texto("HORA")},                       // the server's hh:mm
    {15, 2,  normal, campo("CIDADE_CLIENTE")},
    {15, 38, normal, campo("FONE_CLIENTE")},
    {15, 57, normal, campo("UF_CLIENTE")},
    {15, 62, normal, texto("INSCRICAO_ESTADUAL_CLIENTE")}, // formatted by the database
    {16, 10, normal, texto("SELO_FISCAL")},
};

// The line is the placeholder item, which follows n.estado.linha as CorpoQuendal advances it. The
// fields come from the items query passed to Imprime, not from the note.
const Bloco kItem = {
    {item, 1,  comp12, mascara("CODIGO_PRODUTO", "####", retRec(5))},
    {item, 7,  comp12, campo("DESCRICAO", corte(40))},
    {item, 51, comp12, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 55, comp12, campo("CODIGO_UNIDADE_MEDIDA", corte(2))},
    {item, 57, comp12, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, comp12, mascara("PESO_LIQUIDO", "#####.00", retRec(6))},
    {item, 72, comp12, mascara("VALOR_UNITARIO", "###,##0.00", retRec(8))},
    {item, 83, comp12, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 94, comp12, mascara("ALIQUOTA_ICMS", "#0")},
};

// OBSERVACOES goes to one fixed position without wrapping. It is a different field from
// OBSERVACOES_CORPO, which is wrapped after the items, and from the OBSERVACAO rows printed from
// linhaObservacoes.
const Bloco kObservacaoNota = {
    {39, 40, padrao, campo("OBSERVACOES")},
};

// Three boxes, (41, 50), (41, 70) and (43, 24), carry a constant 0,00 and read no field.
const Bloco kTotais = {
    {41, 8,  normal, mascara("BASE_ICMS", kValor)},
    {41, 24, normal, mascara("IMPOSTO_ICMS", kValor)},
    {41, 50, normal, literal("0,00")},
    {41, 70, normal, literal("0,00")},
    {41, 82, normal, mascara("TOTAL_PRODUTOS", kValor)},
    {43, 8,  normal, texto("FRETE")},   // FreteImpresso
    {43, 24, normal, literal("0,00")},
    {43, 50, normal, mascara("DESPESAS_ACESSORIAS", kValor)},
    {43, 70, normal, mascara("VALOR_TOTAL_IPI", kValor)},
    {43, 82, normal, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {46, 2,  normal, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 56, normal, campo("TIPO_FRETE")},
    {46, 59, normal, campo("PLACA_VEICULO")},
    {46, 75, normal, CnpjTransportadora()},
    {48, 2,  normal, campo("ENDERECO_TRANSPORTADORA")},
    {48, 48, normal, campo("CIDADE_TRANSPORTADORA", corte(18))},
    {48, 71, normal, campo("UF_TRANSPORTADORA")},
    {48, 75, normal, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

const Bloco kVolumes = {
    {50, 10, normal, campo("QUANTIDADE_VOLUMES")},
    {50, 20, normal, texto("ESPECIE_VOLUMES")},   // "DIVERSOS" by the last item's quantity
    {50, 67, normal, mascara("PESO_BRUTO", "###.000")},
};

// From Q_PesoNota.
const Bloco kPesoNota = {
    {50, 84, normal, mascara("PESO_LIQUIDO", "###.000")},
};

const Bloco kAbatedouro = {
    {57, 1, comp12, texto("ABATEDOURO_1")},
    {58, 1, comp12, texto("ABATEDOURO_2")},
};

const Bloco kCanhoto = {
    {62, 54, comp12, literal("RG:")},
    {62, 86, comp12, UltimosSeis()},
    {64, 20, comp12, campo("NOME_CLIENTE")},
    {64, 75, comp12, literal("R$ ") + mascara("VALOR_TOTAL", kValor)},
};

// ---- quendalnorte, one line higher, every text in the default font but the observations and
// the due dates

const Bloco kNumeroNorte = kNumero.deslocando(-1).comFonte(padrao).trocando({
    {2, 86, padrao, numeroFormulario("000000")},
});

// Positions in trocando are those after the shift. An entry with {} clears a field at its old
// column so that the next entry can print it elsewhere; without it the field would appear twice.
// HORA falls from 14 to 13 with the shift and is put back on 14, so it keeps the same line on both
// forms.
const Bloco kCabecalhoNorte = kCabecalho.deslocando(-1).comFonte(padrao).trocando({
    {7,  2,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(28))},
    {10, 85, padrao, {}},
    {10, 86, padrao, campo("DATA_EMISSAO")},
    {12, 53, padrao, {}},
    {12, 52, padrao, campo("BAIRRO_CLIENTE")},
    {12, 85, padrao, {}},
    {12, 86, padrao, campo("DATA_SAIDA")},
    {13, 86, padrao, {}},
    {14, 86, padrao, texto("HORA")},
    {14, 38, padrao, {}},
    {14, 37, padrao, campo("FONE_CLIENTE")},
    {14, 57, padrao, {}},
    {14, 56, padrao, campo("UF_CLIENTE")},
});

// There is no deslocando here because the item line comes from n.estado.linha, which starts at
// linhaItens. Only columns, font, the product code's mask and the unit's cut (three characters,
// not two) differ.
const Bloco kItemNorte = kItem.comFonte(padrao).trocando({
    {item, 1,  padrao, mascara("CODIGO_PRODUTO", "#####", retRec(5))},
    {item, 51, padrao, {}},
    {item, 50, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 55, padrao, {}},
    {item, 54, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 57, padrao, {}},
    {item, 56, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, padrao, {}},
    {item, 64, padrao, mascara("PESO_LIQUIDO", "#####.00", retRec(6))},
});

// Putting the plain field at (45, 75) replaces CnpjTransportadora, so this form prints the
// carrier's document just as it is stored.
const Bloco kTransportadorNorte = kTransportador.deslocando(-1).comFonte(padrao).trocando({
    {45, 56, padrao, {}},
    {45, 55, padrao, campo("TIPO_FRETE")},
    {45, 75, padrao, campo("CGC_TRANSPORTADORA")},   // unchanged
    {47, 71, padrao, {}},
    {47, 70, padrao, campo("UF_TRANSPORTADORA")},
});

const Bloco kCanhotoNorte = kCanhoto.deslocando(-1).comFonte(padrao).trocando({
    {61, 86, padrao, numeroFormulario("000000")},
});

// The due dates of an order collected by the bank, above the slaughterhouse's lines when they
// print, else in their place.
const Bloco kVencimentos = {
    {57, 1, comp17, texto("VENCIMENTOS")},
};
const Bloco kVencimentosSobAbatedouro = {
    {55, 1, comp17, texto("VENCIMENTOS")},
};

// What sets the two forms apart besides their tables.
struct FormaQuendal {
    // The blocks are held by reference, not copied, so a form has to be built from tables that
    // live as long as it does, as the namespace constants here do.
    const Bloco& numero;
    const Bloco& cabecalho;
    const Bloco& item;
    const Bloco& observacaoNota;
    const Bloco& totais;
    const Bloco& transportador;
    const Bloco& volumes;
    const Bloco& pesoNota;
    const Bloco& abatedouro;
    const Bloco& canhoto;
    int linhaItens;                 // the first item's line
    // Three candidate lines; its linha() receives the number of item rows and the line after the
    // last item.
    InicioObservacoes inicio;       // where the observations start after the items
    Quebra corpo;                   // the note's body observation
    int linhaObservacoes;           // the ICMS groups' observations: the first line
    Quebra observacoes;             // and how far they go
    bool vencimentos;               // the due dates of a bank-collected order
};

// The values are matched to the members by position, and ten of them are Bloco references in a
// row: two swapped blocks would still compile and print in each other's place. The observations'
// last number, 56, is the line just above the slaughterhouse's first, 57.
const FormaQuendal kQuendal = {
    kNumero, kCabecalho, kItem, kObservacaoNota, kTotais, kTransportador, kVolumes, kPesoNota, kAbatedouro, kCanhoto,
    19, {35, 36, 37}, {61, 11, padrao}, 53, {61, 2, comp17, Aspas::Quebra, 56}, false,
};

// These copies are built from the tables above during static initialisation, which runs in order
// of definition within the file. Each has to stay below its base table and above kQuendalNorte.
const Bloco kObservacaoNotaNorte = kObservacaoNota.deslocando(-1);
const Bloco kTotaisNorte = kTotais.deslocando(-1).comFonte(padrao);
const Bloco kVolumesNorte = kVolumes.deslocando(-1).comFonte(padrao);
const Bloco kPesoNotaNorte = kPesoNota.deslocando(-1).comFonte(padrao);
const Bloco kAbatedouroNorte = kAbatedouro.deslocando(-1).comFonte(padrao);

// Most positions are one less than in kQuendal, but the items start four lines lower, at 23
// instead of 19, so this number can't be derived from the shift.
const FormaQuendal kQuendalNorte = {
    kNumeroNorte, kCabecalhoNorte, kItemNorte, kObservacaoNotaNorte, kTotaisNorte, kTransportadorNorte, kVolumesNorte,
    kPesoNotaNorte, kAbatedouroNorte, kCanhotoNorte,
    23, {34, 35, 36}, {61, 11, padrao}, 52, {61, 2, comp17, Aspas::Quebra, 55}, true,
};

// pulaMilhao belongs with UltimosSeis: number 1000000 has seven digits and its last six would
// print as 000000.
const DescricaoLeiaute kLeiauteQuendal = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint4,
    .geometria = {66, 96, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .trabalho = Trabalho::UmParaTodos,
    .dialogo = Dialogo::PrintDialog,
    .cancelamento = Cancelamento::Encerra,
    .pulaMilhao = true,
    .gravacao = Gravacao::AtualizaNota,
    .gravaImpressa = true,
};

// Members left out take their defaults, pulaMilhao among them; this form prints its number through
// numeroFormulario and not through UltimosSeis. Designated initialisers have to keep the members'
// declaration order.
const DescricaoLeiaute kLeiauteQuendalNorte = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {66, 166, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .trabalho = Trabalho::UmParaTodos,
    .dialogo = Dialogo::Setup,
    .cancelamento = Cancelamento::Aborta,
    .gravacao = Gravacao::AtualizaNota,
    .gravaImpressa = true,
};

// The slaughterhouses' identifications, two lines each, as deployed ([nota_saida_quendal]).
struct Abatedouros {
    QString a1, a2, b1, b2;

    static Abatedouros LeConfiguracao()
    {
        const auto valor = [](const char* chave) { return platform::setting(u"nota_saida_quendal/"_s + QString::fromUtf8(chave)); };
        return {valor("abatedouro_a_linha1"), valor("abatedouro_a_linha2"), valor("abatedouro_b_linha1"),
                valor("abatedouro_b_linha2")};
    }
};

// What a call prepares once for its notes.
class Chamada {
public:
    // Built once per job, so the settings are read a single time, whatever the number of notes.
    Chamada() : inscricao(frame::Data_Base()), abatedouros(Abatedouros::LeConfiguracao()) {}

    // Whether the order's collection species is one the bank collects ("CO").
    bool CobrancaBancaria(const QVariant& pedido)
    {
        // Prepared on the first question and kept: a job of 50 northern notes prepares it once and
        // executes it 50 times, and the other form, which never asks, doesn't prepare it at all.
        if (!especieCobranca_)
            especieCobranca_ = frame::Data_Base().prepare(uR"(
                Select 1
                  from tulva_ven.pedido p,
                       tulva_fin.especie_cobranca e
                 where p.sequencial_pedido = :sequencial_pedido
                   and p.id_especie_cobranca = e.id_especie_cobranca
                   and e.tipo = 'CO' )"_s);
        // A null order number equals nothing in SQL, so a note without an order gives no row and
        // counts as not collected by the bank.
        return especieCobranca_->exec({{u"sequencial_pedido"_s, pedido}}).rowCount() > 0;
    }

    InscricaoFormatada inscricao;
    const Abatedouros abatedouros;

private:
    std::unique_ptr<platform::Statement> especieCobranca_;
};

// Prints one note from top to bottom. Computed values go into n.estado.textos first and the blocks
// pick them up by name, so each insert has to precede the Imprime of the block that uses it.
void CorpoQuendal(NotaImpressa& n, const FormaQuendal& forma, Chamada& chamada)
{
    platform::Query& nota = n.nota;
    auto& textos = n.estado.textos;
    textos.insert(u"HORA"_s, HoraImpressa(frame::Data_Base()).toString(u"hh:mm"_s));
    textos.insert(u"INSCRICAO_ESTADUAL_CLIENTE"_s,
                  chamada.inscricao(nota.field(u"INSCRICAO_ESTADUAL_CLIENTE"_s).value(), nota.field(u"TIPO_PESSOA"_s).value(),
                                    nota.field(u"UF_CLIENTE"_s).value()));
    // The fiscal seal by the company's parameters as the browser left them open.
    const platform::Query& aberto = *n.notas.Q_Parametros;
    // The open and non-empty tests come first so that the field is read only from an existing row.
    // This happens before AbreParametros below, and the seal rests on the row already open at this
    // point.
    if (aberto.active() && !aberto.isEmpty() && aberto.field(u"UTILIZA_SELO_FISCAL"_s).asFloat() == 1)
        textos.insert(u"SELO_FISCAL"_s, u"ESTA NF ACOMPANHA SELO FISCAL N. "_s + nota.field(u"SELO_FISCAL"_s).asString());
    n.Imprime(forma.numero);
    n.Imprime(forma.cabecalho);

    // Only METODO_E names its items query here; for other methods nullptr leaves the choice to
    // AbreItens.
    platform::Query& itens = n.AbreItens(n.calculoFaturamento == u"METODO_E" ? n.notas.Q_Item_Nota_MetodoC : nullptr);
    n.estado.linha = forma.linhaItens;
    // After the loop the query stays on its last row, which the freight type and the volume
    // species read below; nothing in between may move it.
    for (itens.first(); !itens.eof(); itens.next()) {
        n.Imprime(forma.item, itens);
        ++n.estado.linha;
        ++n.estado.linhasItens;
        ++n.estado.produtos;
    }
    n.estado.linha = forma.inicio.linha(n.estado.linhasItens, n.estado.linha);

    platform::Query& observacoes = n.AbreObservacoes();
    ImprimeQuebrado(n.impressora, n.estado, nota.field(u"OBSERVACOES_CORPO"_s).asString(), forma.corpo);

    const platform::Query& parametros = n.AbreParametros();
    // The freight type and the quantity of the items' current (last) row.
    const bool semItens = itens.isEmpty();
    const platform::Query& frete = n.AbreFrete(semItens ? QString() : itens.field(u"TIPO_FRETE"_s).asString());
    const platform::Query& peso = n.AbrePesoNota();
    textos.insert(u"FRETE"_s, FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                            frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(),
                                            nota.field(u"FRETE"_s).asFloat(), QString::fromUtf8(kValor)));
    // Only the last item counts: quantities 1 then 5 print DIVERSOS, while 5 then 1 print the
    // note's own species. Exactly 1 isn't enough.
    const bool diversos = !semItens && itens.field(u"QUANTIDADE"_s).asFloat() > 1;
    textos.insert(u"ESPECIE_VOLUMES"_s, diversos ? u"DIVERSOS"_s : nota.field(u"ESPECIE_VOLUMES"_s).asString());
    n.Imprime(forma.observacaoNota);
    n.Imprime(forma.totais);
    n.Imprime(forma.transportador);
    n.Imprime(forma.volumes);
    // The weight query is passed as the row; without it the block would read PESO_LIQUIDO from the
    // note.
    n.Imprime(forma.pesoNota, peso);

    // Set once before the loop and not reset inside it, so that the groups' observations don't
    // each start again on the first line.
    n.estado.linha = forma.linhaObservacoes;
    for (observacoes.first(); !observacoes.eof(); observacoes.next())
        ImprimeQuebrado(n.impressora, n.estado, observacoes.field(u"OBSERVACAO"_s).asString(), forma.observacoes);

    // The company's own cattle: company 1 below category 210 at slaughterhouse A, company 2 at B.
    const Abatedouros& ab = chamada.abatedouros;
    const double empresa = nota.field(u"CODIGO_EMPRESA"_s).asFloat();
    // Category 209 of company 1 gets the lines of A and category 210 gets none; company 2 gets
    // those of B whatever the category.
    if (empresa == 1 && nota.field(u"CATEGORIA_PEDIDO_NOTA"_s).asFloat() < 210) {
        textos.insert(u"ABATEDOURO_1"_s, ab.a1);
        textos.insert(u"ABATEDOURO_2"_s, ab.a2);
    } else if (empresa == 2) {
        textos.insert(u"ABATEDOURO_1"_s, ab.b1);
        textos.insert(u"ABATEDOURO_2"_s, ab.b2);
    }
    // One line with text is enough to move the due dates up.
    const bool abatedouro = !textos.value(u"ABATEDOURO_1"_s).isEmpty() || !textos.value(u"ABATEDOURO_2"_s).isEmpty();
    n.Imprime(forma.abatedouro);

    // The form's flag is tested first, so the form without due dates never runs the query.
    if (forma.vencimentos && chamada.CobrancaBancaria(nota.field(u"SEQUENCIAL_PEDIDO"_s).value())) {
        platform::Query& fatura = n.AbreFaturaComoEsta();
        // The dates are joined into one unwrapped line, each followed by two spaces. With no
        // invoice rows the label still prints alone.
        QString vencimentos = u"Venc. "_s;
        for (fatura.first(); !fatura.eof(); fatura.next())
            vencimentos += TextoDoCampo(fatura.field(u"DATA_VENCIMENTO"_s)) + u"  "_s;
        textos.insert(u"VENCIMENTOS"_s, vencimentos);
        n.Imprime(abatedouro ? kVencimentosSobAbatedouro : kVencimentos);
    }

    n.Imprime(forma.canhoto);
}

void Imprime(invoicing::TF_Nota_Faturada& notas, const DescricaoLeiaute& leiaute, const FormaQuendal& forma)
{
    // Created before ImprimeNotas and captured by reference, so it has to outlive every call of
    // the note body. The settings are therefore read even if the user then cancels the dialog.
    Chamada chamada;
    ImprimeNotas(notas, leiaute, [&](NotaImpressa& n) { CorpoQuendal(n, forma, chamada); });
}

} // namespace

// The layout and the form have to be passed as a pair: the first sets printer, page and numbering,
// the second the positions and number format that rely on them.
void ImpressaoNotaSaidaQuendal(invoicing::TF_Nota_Faturada& notas) { Imprime(notas, kLeiauteQuendal, kQuendal); }

void ImpressaoNotaSaidaQuendalNorte(invoicing::TF_Nota_Faturada& notas)
{
    Imprime(notas, kLeiauteQuendalNorte, kQuendalNorte);
}

void impressao_nota_saida_quendal(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaQuendal(notas); }
void impressao_nota_saida_quendalnorte(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaQuendalNorte(notas); }

} // namespace tulva::layouts::outgoing_notes
