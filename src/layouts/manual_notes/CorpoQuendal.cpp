/*
 * Prints one manual note per call, from its number and header to its foot, over as many sheets as
 * the items need. The items are read twice: a first pass cuts the descriptions and counts the
 * rows, a second prints them through PaginasNota, which is handed the header routine for further
 * sheets. Blocks find computed texts in n.estado.textos, so each text is stored before the block
 * that shows it is printed. The item query and the registration formatter are prepared at the
 * first call and kept for later ones.
 */
#include "layouts/manual_notes/CorpoQuendal.h"

#include "frame/Biblioteca.h"
#include "frame/Texto.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/InscricaoFormatada.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {
constexpr int kLarguraDescricao = 40;
constexpr int kPedacosDescricao = 5; // characters 1-200
} // namespace

struct CorpoQuendal::Preparado {
    Preparado()
        : inscricao(frame::Data_Base()), itens(frame::DataModule_Library->Data_Base)
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Basico));
    }
    InscricaoFormatada inscricao;
    platform::Query itens;
};

// The form is kept by reference, as are the blocks in it, so all of them must outlive this object.
CorpoQuendal::CorpoQuendal(const FormaQuendal& forma) : forma_(forma) {}
CorpoQuendal::~CorpoQuendal() = default;

void CorpoQuendal::operator()(NotaAvulsa& n)
{
    // Preparado reaches through DataModule_Library, which therefore has to exist by the first
    // note, not yet at construction.
    if (!p_) p_ = std::make_unique<Preparado>();
    const FormaQuendal& f = forma_;
    platform::Dataset& nota = n.nota;
    auto& textos = n.estado.textos;
    textos.insert(u"NUMERO"_s, NumeroImpresso(n.numero));
    if (f.hora) textos.insert(u"HORA"_s, HoraImpressa(frame::Data_Base()).toString(u"hh:mm"_s));
    const auto inscricao = [&] {
        textos.insert(u"INSCRICAO_ESTADUAL_CLIENTE"_s,
                      p_->inscricao(nota.field(u"INSCRICAO_ESTADUAL_CLIENTE"_s).value(), nota.field(u"TIPO_PESSOA"_s).value(),
                                    nota.field(u"UF_CLIENTE"_s).value()));
    };
    inscricao();
    bool primeiro = true;
    const auto imprimeCabecalho = [&] {
        // The first header uses the registration formatted just before it, so the flag only has an
        // effect from the second header on.
        if (f.inscricaoACadaCabecalho && !primeiro) inscricao();
        primeiro = false;
        n.Imprime(f.numero);
        n.Imprime(f.cabecalho);
    };
    imprimeCabecalho();

    platform::Query& itens = p_->itens;
    itens.close();
    itens.bind(u"SEQ_NOTA"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    itens.open();
    // The note's rows, continuation pieces included: a note of more rows than a sheet holds goes on over.
    std::vector<QStringList> descricoes;
    int linhas = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        descricoes.push_back(Pedacos(frame::JuntaLinhas(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString())),
                                     kLarguraDescricao, kPedacosDescricao));
        // An item without description still prints one row, hence the minimum of 1.
        linhas += std::max<int>(1, int(descricoes.back().size()));
    }

    PaginasNota paginas(f.continuacao, n.estado,
                        {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, imprimeCabecalho});
    std::size_t i = 0;
    // The index i pairs each row with its pieces from the first pass; this holds because the query
    // is not reopened in between.
    for (itens.first(); !itens.eof(); itens.next(), ++i) {
        const QStringList& pedacos = descricoes[i];
        paginas.Linha();
        // The item's value is counted with its first row only; the further pieces below count a
        // row and no value.
        paginas.Conta(1, itens.field(u"VALOR_TOTAL"_s).asFloat());
        // value(0) gives an empty text for an empty list, where an index would be out of range.
        textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(f.item, itens);
        for (int k = 1; k < pedacos.size(); ++k) {
            paginas.Linha();
            paginas.Conta(1);
            textos.insert(u"DESCRICAO"_s, pedacos[k]);
            n.Imprime(f.pedacoDescricao, itens);
        }
    }
    itens.close();
    // A note that went on over ends a full last sheet too: the totals on a sheet of their own,
    // below "DE TRANSPORTE".
    if (linhas > f.continuacao.capacidade) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    const QStringList corpo = Pedacos(frame::JuntaLinhas(nota.field(u"OBSERVACOES_CORPO"_s).asString()), 90, 4);
    for (int k = 0; k < corpo.size(); ++k) textos.insert(u"CORPO_"_s + QString::number(k + 1), corpo[k]);
    const bool abaixo = f.observacaoAbaixo && n.estado.linha >= f.linhaObservacao;
    n.Imprime(abaixo ? *f.observacaoAbaixo : f.observacaoCorpo);
    n.Imprime(f.totais);
    n.Imprime(f.transportador);
    const QStringList adicionais = Pedacos(frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString()), 42, 4);
    for (int k = 0; k < adicionais.size(); ++k) textos.insert(u"ADICIONAIS_"_s + QString::number(k + 1), adicionais[k]);
    n.Imprime(f.dadosAdicionais);
    n.Imprime(f.rodape);
}

} // namespace tulva::layouts::manual_notes
