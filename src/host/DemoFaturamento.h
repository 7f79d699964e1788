#pragma once

#include <QTextStream>

namespace tulva::host {

// The invoicing road for a newcomer, through the host program and the invoicing console of
// libtulvafat, on sample data of company 1: romaneio 9601 with its invoiced note 96001; a roteiro
// in executa_faturamento goes from the romaneio to the note's "Detalhes Nota Fiscal" and adds the
// note's title in the title detail; the stored title and its relation are printed on out.
void DemoFaturamento(QTextStream& out);

// The same romaneio's note written for the outside NF-e emitter: with the electronic note in use
// and the text-file emitter in the test environment, a roteiro chooses the note in the invoiced-notes
// browser and clicks "&Nota Fiscal"; the text file (kind "F") lands in pasta and its records are
// printed on out. The company's emitter settings are put back afterwards.
void DemoFaturamentoNFe(const QString& pasta, QTextStream& out);

// A note printed on its pre-printed form through the host: romaneio 9621 with note 96211 (two
// products, a carrier, a title), put back in typing on every run; with company 1 printing its
// notes under key 0 on ex_ImpressaoNotaSaidaColbrente, a roteiro chooses the note in the
// invoiced-notes browser, clicks "&Nota Fiscal" and confirms the printer dialog; the run's
// settings name pasta/notas as the print folder. The job's file, the note as recorded (form
// number, series, species), its title and the company's last form are printed; company 1's
// settings are put back afterwards.
void DemoNotaColbrente(const QString& pasta, QTextStream& out);
// The order entry reached from the invoicing console: romaneio 9607 of company 1 holds open order
// 96070 of customer 9607 (8 boxes of 2,5 kg at 32,00 the kg and 12 kg at 16,50: 838,00); a roteiro in executa_faturamento clicks "&Editar
// Pedido", types the order's observation in the order detail and saves it; the stored order is
// printed on out. The observation is put back on every run.
void DemoPedido(QTextStream& out);
// `pedido-fechamento`: the same order, an item added through its item window and the order saved,
// which closes it on its romaneio; FECHADO and the situation printed.
void DemoPedidoFechamento(QTextStream& out);

// A note of two pages on the Valdrusa form through the host: romaneio 9631 (the company's own
// load) with note 96311 (24 items, a title), put back in typing on every run; with company 1 of
// line of business "OUTR" (its chosen notes go into the browser's list clausula_in) printing on
// ex_impressao_nota_saida_valdrusa with reserved numbers, a roteiro chooses the note in the
// invoiced-notes browser and clicks "&Nota Fiscal" (no printer dialog); the run's settings name
// pasta/notas-valdrusa as the print folder. The job's file, its pages and carry-over line, the
// note as recorded and its title are printed; company 1's settings are put back afterwards.
void DemoNotaValdrusa(const QString& pasta, QTextStream& out);

// The same romaneio's two notes, 96211 and a second one, 96212, printed in one job on the
// northern Quendal form (ex_impressao_nota_saida_quendalnorte) after its printer dialog: the
// browser's two rows chosen by the roteiro, one job file, each note recorded with the company's
// next form number in turn.
void DemoNotaQuendalNorte(const QString& pasta, QTextStream& out);

} // namespace tulva::host
