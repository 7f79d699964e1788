/*
 * Decides from values already read, with no state, database or dialog of its own. Each function
 * returns a choice, a yes or no, or the text to show, and std::nullopt means there is nothing to
 * object to. Showing the text and stopping the run are left to the caller. The print check gathers
 * the numbers of all refused notes, while the undo check asks PodeDesfazer document by document
 * and ends at the first refusal.
 */
#include "fiscal_docs/outputs/RegrasDocumentos.h"

#include <QStringList>

namespace tulva::fiscal_docs::outputs {

// The tests run in order, so the marchant rule beats the commission one: " frig " with marchant 1
// and comissaoTipo3 3 gives Marchant. With marchant 0, distribuir "N" and comissaoTipo3 2 the
// result is SemTitulo, and with comissaoTipo3 0 it is MetodoC.
TextoDuplicata EscolheTextoDuplicata(const QString& ramo, int marchant, const QString& distribuir, int comissaoTipo3)
{
    const QString r = ramo.trimmed().toUpper();
    if (r != u"FRIG" && r != u"SOAP") return TextoDuplicata::ImpressaoDuplicata;
    if (marchant > 0 || distribuir.trimmed().toUpper() == u"C") return TextoDuplicata::Marchant;
    return comissaoTipo3 > 0 ? TextoDuplicata::SemTitulo : TextoDuplicata::MetodoC;
}

LayoutDuplicata ClassificaLayoutDuplicata(const QString& configurado)
{
    // Case and outer blanks do not matter, but the rest must match a listed name in full; a new
    // routine has to be added to the list or it is refused.
    const QString nome = configurado.trimmed().toUpper();
    if (nome.isEmpty()) return LayoutDuplicata::Nenhum;
    if (nome == u"PADRAO") return LayoutDuplicata::Padrao;
    static const QStringList rotinas = {QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_SORVANE"),
                                        QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_VALDRUSA"),
                                        QStringLiteral("EX_IMPRESSAO_DUPLICATA_SORVANE")};
    return rotinas.contains(nome) ? LayoutDuplicata::Rotina : LayoutDuplicata::Recusado;
}

QString MensagemLayoutRecusado(const QString& configurado)
{
    return QStringLiteral("Layout de Duplicata (") + configurado +
           QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do sistema.");
}

std::optional<QString> RecusaSelecaoAutorizada(const QList<NotaImpressao>& notas)
{
    if (notas.isEmpty()) return QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
    QStringList recusadas;
    for (const NotaImpressao& n : notas) {
        // "A" passes in any form. With A in form 1, D in form 1 and P in form 2, only the second
        // note is refused.
        const bool aceita = n.situacao == u"A" || ((n.situacao == u"D" || n.situacao == u"P") && n.formaEmissao != 1);
        if (!aceita) recusadas << n.numeroDocumento;
    }
    if (recusadas.isEmpty()) return std::nullopt;
    return QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ") + recusadas.join(',') +
           QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou "
                          "Emitidas em Contingência! ");
}

bool PodeDesfazer(const DocumentoDesfazer& d)
{
    // One condition is enough. Fields that are none count as empty or 0, so a document with no
    // field filled cannot be undone.
    return d.situacao.value_or(QString()) == u"D" || d.pedidoFaturado.value_or(0) > 0 ||
           d.cteImportadoTerceiro.value_or(0) == 1 || d.reentrega.value_or(QString()) == u"Sim";
}

std::optional<QString> RecusaSelecaoFaturamento(FamiliaDesfazer familia, const QList<DocumentoDesfazer>& documentos)
{
    if (documentos.isEmpty()) {
        switch (familia) {
        case FamiliaDesfazer::MDFe: return QStringLiteral("Selecione um MDFe para processeguir!");
        case FamiliaDesfazer::CTe: return QStringLiteral("Selecione um CTe para prosseguir!");
        case FamiliaDesfazer::NFe: break;
        }
        return QStringLiteral("Selecione uma nota para prosseguir!");
    }
    // One document that cannot be undone refuses the whole selection, and the text does not say
    // which it was.
    for (const DocumentoDesfazer& d : documentos) {
        if (PodeDesfazer(d)) continue;
        switch (familia) {
        case FamiliaDesfazer::MDFe: return QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!");
        case FamiliaDesfazer::CTe: return QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!");
        case FamiliaDesfazer::NFe: break;
        }
        return QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
    }
    return std::nullopt;
}

std::optional<QString> PerguntaReentregas(int reentregasRomaneio, int reentregasSelecionadas)
{
    // Only the counts are compared: 3 in the romaneio and 2 selected asks, 3 and 3 does not, and a
    // romaneio without redeliveries never asks.
    if (reentregasRomaneio > 0 && reentregasRomaneio != reentregasSelecionadas)
        return QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
    return std::nullopt;
}

} // namespace tulva::fiscal_docs::outputs
