// The average-cost refresh of a note an older XML import has stored: its items read again, each
// row edited, its unit cost recomputed by the item window over the console's row of the note,
// and posted through the item post, all in the caller's unit (the import's own, or the unit it
// opens after its commit), so that a failure leaves the import's work as the caller decides.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "frame/Recusa.h"
#include "platform/Error.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

void TF_Nota_Entrada_Detalhe_Novo::AtualizaCustoMedioImportacao(double sequencialNotaEntrada, bool custoImportacao)
{
    auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
    if (!janela) throw platform::Error(u"A janela de itens da nota de entrada não está disponível."_s);
    // The item window costs a row with the console's current note: it must be the note stored.
    platform::Query& notas = lista_.Q_Nota_Entrada();
    bool naLista = false;
    if (lista_.telaChamadaNotaEntrada) {
        lista_.telaChamadaNotaEntrada = false;
        naLista = lista_.ReabreNotaNaEmpresaAtual(sequencialNotaEntrada);
    } else {
        naLista = notas.active() && notas.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, sequencialNotaEntrada);
    }
    if (!naLista)
        throw platform::Error(u"A nota de entrada "_s + QString::number(sequencialNotaEntrada, 'f', 0)
                              + u" não está na lista de notas de entrada."_s);
    defineNotaImportacao(sequencialNotaEntrada);
    platform::Query& itens = *Q_Item_Entrada;
    itens.close();
    itens.bind(u"sequencial_nota_entrada"_s, sequencialNotaEntrada).open();
    solicita_boletim_ocorrencia = 0;
    MainTable = &notas;
    struct PostagemPelaImportacao {
        bool& marca;
        ~PostagemPelaImportacao() { marca = false; }
    } postagem{custoImportacaoNaPostagem};
    custoImportacaoNaPostagem = custoImportacao;
    for (itens.first(); !itens.eof(); itens.next()) {
        janela->MainTable = &itens;
        itens.edit();
        if (custoImportacao) janela->Valor_UnitarioImportacao();
        else janela->Valor_Unitario();
        try {
            itens.post();
        } catch (const frame::RecusaLevantada& r) {
            // A refusal of the item post is told by the import with its own failure, not dropped
            // as a silent abort of the whole save.
            itens.cancel();
            throw platform::Error(r.recusa.texto.isEmpty() ? u"Custo médio do item não atualizado."_s : r.recusa.texto);
        }
    }
}

} // namespace tulva::entry_notes::detail
