// Quendal's pre-printed manual-note form: the customer block, fourteen item rows a sheet with the
// carry lines between sheets, the body observation, the tax totals and carrier boxes, the
// additional data and the form number at the top and at the foot.
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuendal.h"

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
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";

bool Curto(const Contexto& x) { return FloatToStr(x.numeroFormulario).size() <= 6; }
bool Longo(const Contexto& x) { return !Curto(x); }

// The number: "000000" in the normal font, or its last six digits in the default pitch.
const Bloco kNumero = {
    {3, 86, normal, quando(Curto, numeroFormulario("000000"))},
    {3, 86, padrao, quando(Longo, texto("NUMERO"))},
};

const Bloco kCabecalho = {
    {3,  60, normal, literal("XX")},
    {8,  2,  normal, (campo("CODIGO_NATUREZA_OPERACAO") + literal("-") + campo("DESCRICAO_NATUREZA_OPERACAO"))},
    {8,  30, normal, campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 2,  normal, campo("NOME_CLIENTE")},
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
};

bool ComCodigo(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }

// From the item query: the item's row, and a further piece of its description.
const Bloco kItem = {
    {item, 1,  comp12, quando(ComCodigo, mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 7,  comp12, texto("DESCRICAO")},
    {item, 51, comp12, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 55, comp12, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 57, comp12, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, comp12, mascara("PESO", "#####.00", retRec(6))},
    {item, 72, comp12, mascara("VALOR_UNITARIO", "###,##0.00", retRec(8))},
    {item, 83, comp12, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 94, comp12, mascara("ICMS", "#0")},
};
const Bloco kPedacoDescricao = {
    {item, 7, comp12, texto("DESCRICAO")},
};

const Bloco kObservacaoCorpo = {
    {34, 7, padrao, texto("CORPO_1")},
    {35, 7, padrao, texto("CORPO_2")},
    {36, 7, padrao, texto("CORPO_3")},
    {37, 7, padrao, texto("CORPO_4")},
};

const Bloco kTotais = {
    {41, 8,  normal, mascara("BASE_ICMS", kValor)},
    {41, 24, normal, mascara("IMPOSTO_ICMS", kValor)},
    {41, 50, normal, literal("0,00")},
    {41, 70, normal, literal("0,00")},
    {41, 82, normal, mascara("TOTAL_PRODUTOS", kValor)},
    {43, 8,  normal, mascara("FRETE", kValor)},
    {43, 24, normal, literal("0,00")},
    {43, 50, normal, mascara("DESPESAS_ACESSORIAS", kValor)},
    {43, 70, normal, mascara("VALOR_TOTAL_IPI", kValor)},
    {43, 82, normal, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {46, 2,  normal, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 56, normal, campo("TIPO_FRETE")},
    {46, 59, normal, campo("PLACA_VEICULO")},
    {46, 75, normal, campo("CGC_TRANSPORTADORA")},
    {48, 2,  normal, campo("ENDERECO_TRANSPORTADORA")},
    {48, 48, normal, campo("CIDADE_TRANSPORTADORA", corte(18))},
    {48, 71, normal, campo("UF_TRANSPORTADORA")},
    {48, 75, normal, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {50, 10, normal, campo("QUANTIDADE_VOLUMES")},
    {50, 20, normal, campo("ESPECIE_VOLUMES")},
    {50, 67, normal, mascara("PESO_BRUTO", "###.000")},
    {50, 84, normal, mascara("PESO_LIQUIDO", "###.000")},
};

const Bloco kDadosAdicionais = {
    {53, 1, comp12, texto("ADICIONAIS_1")},
    {54, 1, comp12, texto("ADICIONAIS_2")},
    {55, 1, comp12, texto("ADICIONAIS_3")},
    {56, 1, comp12, texto("ADICIONAIS_4")},
};

const Bloco kRodape = {
    {61, 86, normal, quando(Curto, numeroFormulario("000000"))},
    {61, 86, padrao, quando(Longo, texto("NUMERO"))},
};

// The boxes of a sheet the note goes on from, crossed out, and its number at the foot.
const Bloco kPreenchimento = {
    {41, 8,  padrao, literal("******")}, {41, 24, padrao, literal("******")}, {41, 50, padrao, literal("******")},
    {41, 70, padrao, literal("******")}, {41, 82, padrao, literal("******")},
    {43, 8,  padrao, literal("******")}, {43, 24, padrao, literal("******")}, {43, 50, padrao, literal("******")},
    {43, 70, padrao, literal("******")}, {43, 82, padrao, literal("******")},
    {46, 2,  padrao, literal("****************")}, {46, 56, padrao, literal("**")},
    {46, 59, padrao, literal("********")}, {46, 75, padrao, literal("********")},
    {48, 2,  padrao, literal("****************")}, {48, 48, padrao, literal("****************")},
    {48, 71, padrao, literal("***")}, {48, 75, padrao, literal("*********")},
    {50, 10, padrao, literal("***")}, {50, 20, padrao, literal("*****")},
    {50, 67, padrao, literal("*******")}, {50, 84, padrao, literal("*******")},
    {61, 86, padrao, texto("NUMERO")},
};

// Fourteen rows a sheet from 19; a continued sheet begins with "DE TRANSPORTE" on 19 and holds
// thirteen more; "A TRANSPORTAR" below the last row, on 33.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 14,
    .linhaInicial = 18,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .quebraAposUltima = true,
};

constexpr int kLarguraDescricao = 40;
constexpr int kPedacosDescricao = 5; // characters 1-200

const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 96, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .dialogoNotaAvulsa = true,
    .numeracao = Numeracao::Formulario,
    .pulaMilhao = true,
    .repasses = {},
    .textoNotas = TextoCabecalho({.empresa = false, .nomeComCodigo = false}),
    .marcacao = {.gravaNumero = true},
};

// What one call prepares for its notes.
struct Preparado {
    Preparado()
        : inscricao(frame::Data_Base()), itens(frame::DataModule_Library->Data_Base)
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Basico));
    }
    InscricaoFormatada inscricao;
    platform::Query itens;
};

void Corpo(NotaAvulsa& n, Preparado& p)
{
    platform::Dataset& nota = n.nota;
    auto& textos = n.estado.textos;
    textos.insert(u"NUMERO"_s, NumeroImpresso(n.numero));
    textos.insert(u"HORA"_s, HoraImpressa(frame::Data_Base()).toString(u"hh:mm"_s));
    textos.insert(u"INSCRICAO_ESTADUAL_CLIENTE"_s,
                  p.inscricao(nota.field(u"INSCRICAO_ESTADUAL_CLIENTE"_s).value(), nota.field(u"TIPO_PESSOA"_s).value(),
                              nota.field(u"UF_CLIENTE"_s).value()));
    // The nature of operation "code-description" cut to 25.
    const Bloco cabecalho = kCabecalho.trocando({
        {8, 2, normal, [](const Contexto& x) {
             return (TextoDoCampo(x.linha.field(u"CODIGO_NATUREZA_OPERACAO"_s)) + u'-'
                     + x.linha.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString()).left(25);
         }},
    });
    const auto imprimeCabecalho = [&] {
        n.Imprime(kNumero);
        n.Imprime(cabecalho);
    };
    imprimeCabecalho();

    platform::Query& itens = p.itens;
    itens.close();
    itens.bind(u"SEQ_NOTA"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    itens.open();
    // The note's rows, continuation pieces included: a note of more than fourteen goes on over.
    std::vector<QStringList> descricoes;
    int linhas = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        descricoes.push_back(Pedacos(frame::JuntaLinhas(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString())),
                                     kLarguraDescricao, kPedacosDescricao));
        linhas += std::max<int>(1, int(descricoes.back().size()));
    }

    PaginasNota paginas(kContinuacao, n.estado,
                        {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, imprimeCabecalho});
    std::size_t i = 0;
    for (itens.first(); !itens.eof(); itens.next(), ++i) {
        const QStringList& pedacos = descricoes[i];
        paginas.Linha();
        paginas.Conta(1, itens.field(u"VALOR_TOTAL"_s).asFloat());
        textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(kItem, itens);
        for (int k = 1; k < pedacos.size(); ++k) {
            paginas.Linha();
            paginas.Conta(1);
            textos.insert(u"DESCRICAO"_s, pedacos[k]);
            n.Imprime(kPedacoDescricao, itens);
        }
    }
    itens.close();
    // A note that went on over ends a full last sheet too: the totals on a sheet of their own,
    // below "DE TRANSPORTE".
    if (linhas > kContinuacao.capacidade) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    const QStringList corpo = Pedacos(frame::JuntaLinhas(nota.field(u"OBSERVACOES_CORPO"_s).asString()), 90, 4);
    for (int k = 0; k < corpo.size(); ++k) textos.insert(u"CORPO_"_s + QString::number(k + 1), corpo[k]);
    n.Imprime(kObservacaoCorpo);
    n.Imprime(kTotais);
    n.Imprime(kTransportador);
    const QStringList adicionais = Pedacos(frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString()), 42, 4);
    for (int k = 0; k < adicionais.size(); ++k) textos.insert(u"ADICIONAIS_"_s + QString::number(k + 1), adicionais[k]);
    n.Imprime(kDadosAdicionais);
    n.Imprime(kRodape);
}

} // namespace

void ImpressaoNotaAvulsaQuendal(const Chamada& chamada)
{
    std::optional<Preparado> p;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!p) p.emplace();
        Corpo(n, *p);
    });
}

} // namespace tulva::layouts::manual_notes
