/*
 * Connects the import engine to the note detail window for generations V1 and V2, by storing a
 * callback that the engine runs later with a note number; V3 returns with nothing changed.
 */
#include "entry_notes/xml_import/CustoMedioNaLista.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/Error.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

void CustoMedioNaLista(JanelaImportacao& janela, ListaNotasEntrada& lista)
{
    MotorImportacao& motor = janela.motor();
    const Geracao geracao = motor.perfil().geracao;
    if (geracao == Geracao::V3) return;
    lista.telaChamadaNotaEntrada = true;
    // The oldest form costs its rows by the import variant of the unit cost.
    const bool custoImportacao = geracao == Geracao::V1;
    // The callback outlives this function, so the flag is captured by value and the window is
    // looked up at each run.
    motor.atualizaDadosCustoMedioUnitario = [custoImportacao](MotorImportacao&, double nota) {
        auto* detalhe = dynamic_cast<DetalheNotaEntrada*>(F_Nota_Entrada_Detalhe_Novo.data());
        if (!detalhe) throw platform::Error(u"A janela de detalhes da nota de entrada não está disponível."_s);
        detalhe->AtualizaCustoMedioImportacao(nota, custoImportacao);
    };
}

} // namespace tulva::entry_notes::xml_import
