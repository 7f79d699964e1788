// Zelmatra's pre-printed manual-note form for its companies but 3 and 7: its own header query
// (the customer's entity, the rural property's name and address), four titles, the items with
// their product observations on counted continuation sheets, the boxes of a continued sheet
// crossed out, the additional observations or the packaging declaration.
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatra.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatraEmpresa3.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatraEmpresa7.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/DeclaracaoEmbalagem.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/InscricaoFormatada.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasZelmatra.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";

// The number at the foot of a continued sheet: its plain text, the last six characters past six.
QString NumeroRodape(const Contexto& x)
{
    const QString t = FloatToStr(x.numeroFormulario);
    return t.size() > 6 ? t.right(6) : t;
}

const Bloco kCabecalho = {
    {2,  63, padrao, literal("XX")},
    {7,  1,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(25))},
    {7,  33, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2,  padrao, campo("NOME_CLIENTE")},
    {10, 63, padrao, documento("CGC_CLIENTE")},
    {10, 86, padrao, campo("DATA_EMISSAO")},
    {12, 2,  padrao, campo("ENDERECO_CLIENTE")},
    {12, 48, padrao, campo("BAIRRO_CLIENTE")},
    {12, 73, padrao, campo("CEP_CLIENTE")},
    {12, 86, padrao, campo("DATA_SAIDA", corte(10))}, // a timestamp: its date
    {14, 2,  padrao, campo("CIDADE_CLIENTE")},
    {14, 45, padrao, campo("FONE_CLIENTE")},
    {14, 59, padrao, campo("UF_CLIENTE")},
    {14, 63, padrao, texto("INSCRICAO_ESTADUAL_CLIENTE")}, // tulva.formata_rg_inscricao
};
// A continuation sheet: the number in "000000", the code and the nature joined (25 characters),
// no registration.
const Bloco kCabecalhoContinuacao = kCabecalho.trocando({
    {2,  86, padrao, numeroFormulario("000000")},
    {7,  1,  padrao, [](const Contexto& x) {
         return (TextoDoCampo(x.linha.field(u"CODIGO_NATUREZA_OPERACAO"_s)) + u'-'
                 + x.linha.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString()).left(25);
     }},
    {14, 63, padrao, {}},
});

// Four titles: the first and second on 17 and 18 at the left, the third and fourth at the right.
const Bloco kTituloEsquerda = {
    {item, 2,  padrao, campo("NUMERO_TITULO")},
    {item, 17, padrao, campo("DATA_VENCIMENTO")},
    {item, 31, padrao, mascara("VALOR", kValor, retRec(15))},
};
const Bloco kTituloDireita = {
    {item, 50, padrao, campo("NUMERO_TITULO")},
    {item, 65, padrao, campo("DATA_VENCIMENTO")},
    {item, 78, padrao, mascara("VALOR", kValor, retRec(15))},
};
const int kTitulosNaFolha = 4;

// The item row, in the order the form fills it: the unit (52, three characters) and the
// quantity (53-59) overlap, the quantity written last.
const Bloco kItem = {
    {item, 1,  padrao, quando([](const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); },
                              mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 48, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 52, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 53, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, padrao, mascara("VALOR_UNITARIO", "###,##0.0000", retRec(8))},
    {item, 79, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 94, padrao, mascara("ICMS", "#0")},
    {item, 7,  padrao, texto("DESCRICAO")},
};
const Bloco kPedaco = {
    {item, 7, padrao, texto("DESCRICAO")},
};
// The product's observation as stored.
const Bloco kObservacao = {
    {item, 7, comp17, texto("OBSERVACAO")},
};

const Bloco kObservacaoCorpo = {
    {36, 7, padrao, texto("CORPO_1")},
    {37, 7, padrao, texto("CORPO_2")},
    {38, 7, padrao, texto("CORPO_3")},
    {39, 7, padrao, texto("CORPO_4")},
};

const Bloco kTotais = {
    {42, 8,  padrao, mascara("BASE_ICMS", kValor)},
    {42, 24, padrao, mascara("IMPOSTO_ICMS", kValor)},
    {42, 50, padrao, literal("0,00")},
    {42, 70, padrao, literal("0,00")},
    {42, 82, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {44, 8,  padrao, mascara("FRETE", kValor)},
    {44, 24, padrao, literal("0,00")},
    {44, 50, padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {44, 70, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {44, 82, padrao, mascara("VALOR_TOTAL", kValor)},
    {47, 4,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 58, padrao, campo("TIPO_FRETE")},
    {47, 60, padrao, campo("PLACA_VEICULO")},
    {47, 75, padrao, campo("CGC_TRANSPORTADORA")},
    {49, 4,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 48, padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 71, padrao, campo("UF_TRANSPORTADORA")},
    {49, 75, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 10, padrao, campo("QUANTIDADE_VOLUMES")},
    {51, 20, padrao, campo("ESPECIE_VOLUMES")},
    {51, 72, padrao, mascara("PESO_BRUTO", "###.000")},
    {51, 85, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// The additional observations: up to 42 characters in the page's font on 54, a longer text in
// comp12, 42 a line on 54 to 57.
const Bloco kAdicionaisCurtas = {
    {54, 1, padrao, texto("ADICIONAIS_1")},
};
const Bloco kAdicionaisLongas = {
    {54, 1, comp12, texto("ADICIONAIS_1")},
    {55, 1, comp12, texto("ADICIONAIS_2")},
    {56, 1, comp12, texto("ADICIONAIS_3")},
    {57, 1, comp12, texto("ADICIONAIS_4")},
};

// The boxes of a sheet the note goes on from, crossed out, and the number at its foot.
const Bloco kPreenchimento = {
    {42, 8, padrao, literal("******")}, {42, 24, padrao, literal("******")}, {42, 50, padrao, literal("******")},
    {42, 70, padrao, literal("******")}, {42, 82, padrao, literal("******")},
    {44, 8, padrao, literal("******")}, {44, 24, padrao, literal("******")}, {44, 50, padrao, literal("******")},
    {44, 70, padrao, literal("******")}, {44, 82, padrao, literal("******")},
    {47, 4, padrao, literal("****************")}, {47, 58, padrao, literal("***")}, {47, 60, padrao, literal("********")},
    {47, 75, padrao, literal("***")},
    {49, 4, padrao, literal("****************")}, {49, 48, padrao, literal("****************")},
    {49, 71, padrao, literal("***")}, {49, 75, padrao, literal("*********")},
    {51, 10, padrao, literal("***")}, {51, 20, padrao, literal("*****")}, {51, 72, padrao, literal("*******")},
    {51, 85, padrao, literal("*******")},
    {63, 5, padrao, NumeroRodape},
};

// Thirteen item lines from 22 (every description piece and observation line counted, so the
// items never run into the body observation on 36); "A TRANSPORTAR" on the line below a full
// sheet's last, "DE TRANSPORTE" on 22 of the next and twelve lines under it.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 13,
    .linhaInicial = 21,
    .linhaContinuacao = 21,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE ..... ", "###,###,##0.00", 1},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .quebraAposUltima = true,
};

const int kObservacaoCurta = 55; // a product observation's first line; 56 to 155 on a second

const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 166, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .setupConfirma = true,
    .numeracao = Numeracao::Formulario,
    .pulaMilhao = true,
    .etiquetaReserva = EtiquetaPrograma::Prg6418,
    .repasses = {{3, &ImpressaoNotaAvulsaZelmatraEmpresa3}, {7, &ImpressaoNotaAvulsaZelmatraEmpresa7}},
    .textoNotas = NotasZelmatra(),
    .marcacao = {.gravaNumero = true, .uf = true, .etiqueta = EtiquetaPrograma::Prg6418},
    .momentoMarcacao = MomentoMarcacao::ComASerieEDepois,
};

struct Preparado {
    platform::Query itens{frame::DataModule_Library->Data_Base};
    platform::Query titulos{frame::DataModule_Library->Data_Base};
    InscricaoFormatada inscricao{frame::Data_Base()};
    Preparado()
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Zelmatra));
        titulos.setSql(QString::fromUtf8(Q_Titulos_Zelmatra));
    }
};

void CorpoZelmatra(NotaAvulsa& n, Preparado& p)
{
    const QVariant chave = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    InscricaoZelmatra(n, p.inscricao);

    const bool lote = AbreItensZelmatra(n, p.itens);

    n.Imprime(kCabecalho);

    p.titulos.close();
    p.titulos.bind(u"SEQUENCIAL_NOTA_SAIDA"_s, chave);
    p.titulos.open();
    int i = 0;
    for (p.titulos.first(); !p.titulos.eof() && i < kTitulosNaFolha; p.titulos.next(), ++i) {
        n.estado.linha = 17 + i % 2;
        n.Imprime(i < 2 ? kTituloEsquerda : kTituloDireita, p.titulos);
    }

    PaginasNota paginas(kContinuacao, n.estado,
                        {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, [&] { n.Imprime(kCabecalhoContinuacao); }});
    for (p.itens.first(); !p.itens.eof(); p.itens.next()) {
        const QStringList pedacos = Pedacos(frame::JuntaLinhas(p.itens.field(u"DESCRICAO"_s).asString()), 36, 5);
        paginas.Linha();
        paginas.Conta(1, p.itens.field(u"VALOR_TOTAL"_s).asFloat());
        n.estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(kItem, p.itens);
        for (int k = 1; k < pedacos.size(); ++k) {
            paginas.Linha();
            paginas.Conta(1);
            n.estado.textos.insert(u"DESCRICAO"_s, pedacos[k]);
            n.Imprime(kPedaco, p.itens);
        }
        const QString observacao = p.itens.field(u"OBSERVACAO"_s).asString();
        if (observacao.isEmpty()) continue;
        const QStringList linhas = observacao.size() > kObservacaoCurta
                                       ? QStringList{observacao.left(kObservacaoCurta), observacao.mid(kObservacaoCurta, 100)}
                                       : QStringList{observacao};
        paginas.Linha(int(linhas.size()));
        paginas.Conta(int(linhas.size()));
        for (int k = 0; k < linhas.size(); ++k) {
            if (k > 0) ++n.estado.linha;
            n.estado.textos.insert(u"OBSERVACAO"_s, linhas[k]);
            n.Imprime(kObservacao, p.itens);
        }
    }
    // A note on one sheet ends there, full or not; a continued note whose last sheet is full
    // goes on to one more, its totals under "DE TRANSPORTE".
    if (paginas.pagina() > 1) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    const QString corpo = frame::JuntaLinhas(n.nota.field(u"OBSERVACOES_CORPO"_s).asString());
    for (int k = 0; k < 4; ++k) n.estado.textos.insert(u"CORPO_%1"_s.arg(k + 1), corpo.mid(90 * k, 90));
    n.Imprime(kObservacaoCorpo);
    n.Imprime(kTotais);

    if (lote) {
        ImprimeDeclaracaoEmbalagem(n.impressora, 54, false);
    } else {
        const QString adicionais = frame::JuntaLinhas(n.nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString());
        for (int k = 0; k < 4; ++k) n.estado.textos.insert(u"ADICIONAIS_%1"_s.arg(k + 1), adicionais.mid(42 * k, 42));
        if (!adicionais.isEmpty()) n.Imprime(adicionais.size() <= 42 ? kAdicionaisCurtas : kAdicionaisLongas);
    }
}

} // namespace

void ImpressaoNotaAvulsaZelmatra(const Chamada& chamada)
{
    std::optional<Preparado> p;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!p) p.emplace();
        CorpoZelmatra(n, *p);
    });
}

} // namespace tulva::layouts::manual_notes
