#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace tulva::test {

// How a family of TX2 texts (the key=value texts the fiscal writers give the emission server)
// lies on its published layout: which element each field goes to, by its ID, and which element
// each block's keyword opens. Data, one table a family (FamiliaNFe, FamiliaCTe, FamiliaMDFe).
//
// A path names elements from the family's root element down, "/" between them; each name is
// looked for among the descendants of the one before it, the shallowest first, so that a path
// names only the elements that tell it apart ("infNFe/det/imposto/ICMS"; "infNFe/DI" would find
// det/prod/DI). "|" separates paths tried in turn, the first one the layout has winning
// ("infNFe/pag/detPag|infNFe/pag": 4.00 has detPag, 3.10 repeats pag itself).
struct FamiliaTx2 {
    // The fields whose IDs lie from `de` to `ate`, both included, go to the element at `caminho`.
    // An ID is read as its letters, its number and the letters after it ("W04a": "W", 4, "a";
    // "rodo_2": "rodo_", 2; "1406": "", 1406): a field's letters must be the bounds' letters, and its
    // number (and following letters) lie between theirs; a bound without a number takes every
    // number, a bound without letters after its number every letter after it ("W16" reaches
    // "W16a"). The first group that takes an ID wins, so narrower groups come first. A group with
    // a tag takes only the fields of that tag (case ignored): the emission server numbers a few
    // IDs twice (the MDF-e's tpProp_33 beside the emitter's xCpl_33).
    struct Grupo {
        const char* de;
        const char* ate;
        const char* caminho;
        const char* tag = nullptr;
    };
    // The element a block's keyword opens, by the keyword's name (case ignored): "" of the
    // document's INCLUIR, "ITEM" of INCLUIRITEM, "Nref" of INCLUIRPARTE=Nref, "CTe" of incluirCTe.
    // A block whose element repeats opens one more each time; one that does not is opened once
    // and met again.
    struct Bloco {
        const char* palavra;
        const char* caminho;
    };
    // An element whose content the layout leaves open (xs:any) and the global element of another
    // file of the package that fills it (the CT-e's infModal and the road modal's "rodo"). The
    // layout's validator skips that content; ErrosXmlTx2 validates it against its own file.
    struct Aberto {
        const char* caminho;
        const char* arquivo; // beside the layout's file
        const char* elemento;
    };
    const char* raiz; // the document's global element ("NFe", "CTe", "MDFe")
    std::vector<Grupo> grupos;
    std::vector<Bloco> blocos;
    std::vector<Aberto> abertos;
};

// The NF-e and NFC-e texts (layouts 4.00 and 3.10, models 55 and 65), by the IDs of the NF-e
// manual's field table (A ide's attributes, B ide, BA its references, C emit, E dest, GA autXML,
// H det, I prod, N ICMS, Q PIS, S COFINS, W total, X transp, Y cobr, YA pag, YB infIntermed, Z
// infAdic, ZD infRespTec ...).
const FamiliaTx2& FamiliaNFe();
// The CT-e texts (layout 4.00, road modal), by the emission server's numbered IDs: 2-3 infCte,
// 5-33 and 602-603, 672-674, 1406 ide (36 toma3, 38-54 and 601 toma4), 87-90 compl, 95-110 and
// 1573 emit, 112-127 and 604 rem, 165-180 exped, 182-197 receb, 199-214 and 608 dest, 228-232
// vPrest, 609-635, 267, 676-683 imp, the normal CT-e's cargo, documents, previous documents,
// modal, invoice, substitution and multimodal keys, 1414 the complemented key, 471-476 infRespTec.
const FamiliaTx2& FamiliaCTe();
// The MDF-e texts (layout 3.00, road modal), by the emission server's numbered IDs: 2-3 infMDFe,
// 5-24 ide, 26-40 emit, 42 infModal, 46-67 infDoc, 69-75 tot, 77 lacres, 79-80 infAdic, 153-159
// seg, 179-184 infRespTec, 200-207 prodPred, and the road modal's "rodo_n" with 185-199 and
// 210-220 of its infANTT.
const FamiliaTx2& FamiliaMDFe();

struct OpcoesXmlTx2 {
    // Tags (lower case) the writer names otherwise than the layout, each to the layout's name: a
    // name the emission server takes for one of the layout's elements.
    QHash<QString, QString> nomes;
};

struct XmlTx2 {
    QString xml; // the document, one element a line
    // The fields the assembly found no place for, each "line: why": no group for its ID, no such
    // element in its group (or in the branch of a choice its group's fields picked), given twice,
    // a field of a part written outside that part, a part the family does not know or the layout
    // lacks (and each field inside it, naming the part). An empty
    // field with no place is no fault (the emission server writes no empty element the layout
    // does not have there: a foreign recipient's blank CNPJ beside its foreign id).
    QStringList faltas;
    QStringList ignoradas; // lines that are neither keywords nor fields (the server's instructions)
};

// Assembles a TX2 text into its layout's XML, driven by the published schema (xsd relative to
// the schemas folder, as for platform::schemaErrors: "nfe-PL_009_V4/nfe_v4.00.xsd"):
// - a line INCLUIR<name> / INCLUIRPARTE=<name> opens the family's block of that name and its
//   SALVAR line closes it (case ignored; blocks after the document's close belong to it); every
//   other line name_ID=value is a field, its tag the name up to the first "_" (case ignored);
// - each field goes to its group's element (FamiliaTx2::grupos), inside the block it is written
//   in: a group that repeats takes a new element where its field is met again in the block; a
//   field of the block's parent elements goes there (vTroco in a detPag part goes to pag); a field
//   of another block's element is a fault;
// - the fields of a group's element are laid on the elements under it, down to its leaves and
//   attributes; a choice takes the branch that places the most of them with a value its type
//   accepts (then the most placed, then the fewest required elements missing, then the first):
//   CST 00 picks ICMS00, CST 60 with the destination's ST picks ICMSST, a CSOSN 102 ICMSSN102;
// - the elements are written in the layout's order, a required signature with a placeholder of
//   its form (the emission server signs), values as they are.
// Nothing is checked beyond the placing: platform::schemaErrors of the result says what the layout refuses. A
// missing file throws std::runtime_error naming it; a group's or block's path the layout lacks
// is a fault of each field sent there.
XmlTx2 MontaXmlTx2(const QStringList& linhas, const FamiliaTx2& familia, const QString& xsd,
                   const OpcoesXmlTx2& opcoes = {});

// What a text does that the layout refuses and is kept on purpose (what the system prescribes
// for the emission server): a piece of the fault or validator error it explains, and why.
struct DesvioTx2 {
    QString trecho;
    QString motivo;
};

// The text assembled and validated against xsd: its faults and the validator's errors, one an
// entry, but those a deviation explains (an entry holding its trecho). The content of each of the
// family's open elements is validated against its own file as a document of its own, each of its
// errors beginning with that file's name. usados, when given, gets the index of each deviation
// that explained something.
QStringList ErrosXmlTx2(const QStringList& linhas, const FamiliaTx2& familia, const QString& xsd,
                        const std::vector<DesvioTx2>& desvios = {}, const OpcoesXmlTx2& opcoes = {},
                        QList<int>* usados = nullptr);

} // namespace tulva::test
