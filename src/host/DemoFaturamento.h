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

// The same romaneio's two notes, 96211 and a second one, 96212, printed in one job on the
// northern Quendal form (ex_impressao_nota_saida_quendalnorte) after its printer dialog: the
// browser's two rows chosen by the roteiro, one job file, each note recorded with the company's
// next form number in turn.
void DemoNotaQuendalNorte(const QString& pasta, QTextStream& out);

} // namespace tulva::host
