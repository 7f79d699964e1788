#pragma once

#include "entry_notes/xml_import/DistribuicaoCusto.h"
#include "entry_notes/xml_import/Geracao.h"
#include "entry_notes/xml_import/LeituraDocumento.h"
#include "entry_notes/xml_import/PesquisaCampo.h"
#include "entry_notes/xml_import/RegrasCfopSituacao.h"
#include "entry_notes/xml_import/TitulosImportacao.h"
#include "platform/Connection.h"
#include "platform/MemDataset.h"
#include "platform/XmlSchema.h"

#include <QDate>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::xml_import {

// The unattended run of the bulk CT-e imports: while one lives the shared flag
// ImportacaoMultiCTeAtiva (entry_notes/base) is set, so the import forms and the entry-note forms
// raise instead of asking; it is cleared when the run's scope ends, by failure too. Scopes nest.
class EscopoImportacaoAutomatica {
public:
    EscopoImportacaoAutomatica();
    ~EscopoImportacaoAutomatica();
    EscopoImportacaoAutomatica(const EscopoImportacaoAutomatica&) = delete;
    EscopoImportacaoAutomatica& operator=(const EscopoImportacaoAutomatica&) = delete;
    static bool aberto();
};

// One import of one supplier document: the state of the import form, without a window. The three
// windows are thin views over it; the unattended callers drive it directly. Texts hold the values
// as the document writes them.
class MotorImportacao : public QObject {
    Q_OBJECT
public:
    // FormCreate: Confere and the CFOP rule flags cleared; the newest generation also clears the
    // unattended flag, unless an unattended run's scope is open (the run owns it then); the two
    // newer ones create the shared entry tax rules view (tax_rules::CriaRegrasImposto).
    MotorImportacao(Geracao geracao, platform::Connection& banco, QObject* parent = nullptr);
    ~MotorImportacao() override;

    const PerfilGeracao& perfil() const { return perfil_; }
    platform::Connection& banco() { return banco_; }

    // What the caller sets before the load.
    double CodigoEmpresa = 0;
    QString UfEmpresa, nChaveAcesso, nEspecie;
    double codigo_fornecedor = 0;
    double MultiCte_CONTA = 0, MultiCte_OBJETO_CUSTO = 0;
    QString MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;
    // Stored only.
    QString UrlWebService, UsuarioInvoice, SenhaInvoice, ChaveNFe;
    QVariant SeqCategoriaEntrada;
    // The document's text as the caller received it (XMLDocument1), what the save stores.
    QByteArray XMLDocument1;

    // ExecutaWS: "NFE" reads an NF-e, any other kind a CT-e. The text is checked and parsed
    // (platform::readSupplierDocument); a refusal raises its error and leaves the document and the
    // CNPJs as they were. Sets the document, CNPJEmitente and CNPJDestinatario. A caller that
    // already read XMLDocument1 through platform::readSupplierDocument as this kind hands that
    // reading over, so the text is not parsed twice.
    void ExecutaWS(const QString& sEspecie, std::shared_ptr<const platform::SupplierDocument> jaLido = {});
    // The load (CarregaDadosNotaFiscal). "Entidade não cadastrada" ends it after the header.
    void CarregaDadosNotaFiscal();
    // buscaDeParaCategoria: the item rows of the document for the typed category (a category text
    // that is no number above 0 does nothing), once per document: the newest form sets
    // old_Categoria first, so a failure leaves it set; the older forms' category handler
    // (edt_CategoriaEntradaExit) sets it before calling the mapping. An NF-e gives one row per item, a CT-e its freight row; the
    // remembered mappings and the entry tax rules are bound lookups prepared once per run.
    // IdClassificacaoFiscal, permiteAlterarAliqPISCOFINS and tela.btnVisualizaRegrasImpostos
    // follow the mapping (DeParaItens.h); a rule not found raises its wrapped message.
    void buscaDeParaCategoria();
    // validaCFOPOperacao on the current row: raises the direction check's refusal, in every mode.
    void validaCFOPOperacao();
    // That refusal's text as this form words it, empty when the CFOP fits (the oldest form: always).
    QString direcaoRecusada();
    // The entry natures the current row may take (the CFOP lookup's list and the validation's
    // candidates): code and name, the one bound statement with the row's switches.
    platform::Result candidatosCFOP(const QVariant& codigo = {});
    // The values of that statement (kCandidatosCFOP) for the current row, as the CFOP lookup binds them.
    platform::Params parametrosCandidatosCFOP(const QVariant& codigo = {});
    // AtualizaFatorConversao: the current row's FatorConversao from the material's conversion of
    // that unit (upper-cased), which recomputes the quantities; without a conversion the row keeps
    // its factor.
    void AtualizaFatorConversao(const QVariant& CodigoMaterial, const QString& UnidadeDANFE);
    // rxmDataProdutoChange: the current row filled from its ProdutoPara (the product change, run by
    // every assignment of a product): the material (registered and not blocked, else refused as
    // the generation refuses it, the product cleared), its name, units, factor, warehouse and
    // direct application; the row posted.
    void rxmDataProdutoChange();
    // validaProdutosPara: every row's material read again (nothing when the current row has no
    // product); a refused one told in a box "Material" and cleared, the walk going on (raised
    // unattended, the refused row current); the current row kept. The product lookups and the
    // purchase orders call it: the product cell takes no typing.
    void validaProdutosPara();
    // The distribution panel rule for the current row (also after each scroll): a direct-
    // application row shows GBDistribuicao with the distribution filtered by its product.
    void regraPainelDistribuicao();
    // Whether the current row's rate cell of that column can be edited (its own situation).
    bool aliquotaEditavel(ColunaAliquota coluna);
    // The same for a row whose situation of that column is `situacao` (the grid asks it per
    // cell): a row without a situation has its cell closed, as an untaxed row.
    bool aliquotaEditavel(ColunaAliquota coluna, const QString& situacao);
    // The grids' lookups (PesquisaCampo.cpp). listaPesquisa: the list of a kind for the current
    // rows (PesquisaCampo.h), nullopt for a kind outside 0 to 10 or one the form lacks.
    std::optional<ListaPesquisa> listaPesquisa(int tipo);
    // The tax lookups (kinds 1 to 4) end silently while automatic entry taxes apply.
    bool impostosPelasRegras() const;
    // A code chosen in the lookup of that cell, assigned through the field's rules: the product
    // (aplicaProduto); a CFOP or situation, the row posted; the warehouse, the row left in
    // editing; the unit with its factor, posted; the distribution's account or cost object, left
    // in editing; the remittance note, posted. A refusal leaves the cell as it was.
    void aplicaPesquisa(const QString& campo, const QString& codigo);
    // The product lookup's choice: the product assigned, then as the profile's botaoProduto
    // says; the row left in editing.
    void aplicaProduto(const QString& codigo);
    // FormShow: the automatic-tax switch (the newer forms), the load, the not-found bar hidden.
    void FormShow();

    // What ExecutaWS and the load read.
    QString CNPJEmitente, CNPJDestinatario;
    std::shared_ptr<const platform::SupplierDocument> documento() const { return documento_; }
    const DocumentoLido& lido() const { return lido_; }
    const CabecalhoDocumento& cabecalho() const { return lido_.cabecalho; }
    QString TipoDocumentoImportado; // "NFe" or "CTe", this import's own
    double codFornec = 0, codFornecNf = 0, IdEntidade = 0;
    QString UF, UfDestinatario;
    int NaturezaEstabelecimento = 0, EnquadramentoCliente = 0, EnquadramentoFornecedor = 0;
    QString NaturezaEstabelecimentoDescricao, EnquadramentoClienteDescricao, EnquadramentoFornecedorDescricao;
    bool Confere = false;
    bool ExisteRegraNFE = false, ExisteRegraCTE = false;
    int contadorTitulos = 0;

    // The form's working state that the category step, the mapping, the links and the save fill;
    // the load leaves it as created (old_Categoria 0 until the first mapping, nNF empty: the save's
    // messages begin with their own text). The two older forms use part of it only.
    double nValotTotalNF = 0;      // the document total as a number
    double old_Categoria = 0;      // the category whose mappings were applied
    double calcula_qtd = 0;        // the category's auxiliary-quantity flag
    bool permiteAlterarAliqPISCOFINS = false;
    int vRealizaApontamentoRetornoNotaRemessa = 0, vCategoriaServico = 0, vIdModalidadeTransporte = 0,
        vPermiteTrasporteInterestadual = 0; // the category's flags
    int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0; // 1: the category asks for that link
    QString NumeroTitulo;          // the chosen contract instalment
    double SeqTituloPagar = 0;
    double ClienteBOCodigo = 0;    // the customer of the occurrence reports
    QString ClienteBOCnpj;
    bool vImpostoEntradaAutomatico = false; // automatic entry taxes apply to this import, from that date
    QVariant vDataImpostoEntradaAutomatico;
    QString SQLRegraCFOPNFE, SQLRegraCFOPCTE; // the CFOP rule of the current item row
    int IdClassificacaoFiscal = 0; // of the item being mapped
    int ordemCompraDireta = 0;     // direct application of the purchase orders
    bool geraCustoMedio = false;   // average-cost refresh asked by the save
    double CodigoProdutoAux = 0;   // the material whose distribution rows the save examines
    QVariant FormatoIcmsStRetido;  // working value of the save
    QString nNF;                   // prefix of the save's messages

    // The attached purchase orders, the lines "year/number" of Memo_OrdemCompra (OrdensCompra.cpp).
    // Every query over them takes the non-blank lines, trimmed, as one bound text array.
    QStringList OrdensCompra;
    // The window shows the lines again after each change of the list; empty does nothing.
    std::function<void()> mostraOrdensCompra;
    // atualizaListaOrdemCompra: the lines rebuilt from RxMemoryOrdemCompra's rows (year "/"
    // number), the dataset left after its last row. The newest form's order grid runs it after
    // each post and delete.
    void atualizaListaOrdemCompra();
    // The order lookup's list (kPesquisaOrdemCompra) and its values: the issuer's CNPJ, the entry
    // date, the company.
    platform::Params parametrosPesquisaOrdemCompra() const;
    // b_add_ordemClick after the lookup, with the chosen "year/number": the newest form reads the
    // order with its payment terms and appends and posts its row (an order no longer found adds
    // none; one already listed is added again), the middle form appends the line; then the
    // items' products are read again (validaProdutosPara), whether the order was found or not.
    // The oldest form appends the line, fills the current row's product again and lists the
    // orders' items (atualizaItensCompra).
    void adicionaOrdemCompra(const QString& ordem);
    // b_exclui_ordemClick after the user's Yes: the current order row deleted (the lines
    // rebuilt); the items are not read again. The older forms' "Limpar" empties the lines.
    void excluiOrdemCompra();
    void limpaOrdensCompra();
    // atualizaItensCompra (the oldest form, after each add and "Limpar"): selection key 0 := the
    // lines, then the window reopens its "Itens Compra" list over that key (reabreItensCompra).
    void atualizaItensCompra();
    std::function<void()> reabreItensCompra;
    // consolidaOrdensCompra (the category's first exit; nothing without order rows): selection key
    // 98 := the memo's non-blank lines, key 99 := the orders' document numbers (retornaNumeroOrdem
    // of each row's year "/" number; the middle form's rows hold the whole line), each written in
    // one statement; the lines := the distinct texts of both keys; then validaProdutosPara. The
    // order rows stay as they were.
    void consolidaOrdensCompra();
    // retornaNumeroOrdem: NUMERO_ORDEM of the order given as year (characters 1 to 4) "/" number
    // (from character 6), as text; empty when there is no such order.
    QString retornaNumeroOrdem(const QString& ordem);
    // verificaOrdemCompraDireta: ordemCompraDireta := 1 when the first attached order in year and
    // number order is a direct purchase (DIRETA 1), else 0 (no order listed or found too).
    void verificaOrdemCompraDireta();
    // The lines as the bound array's values: the non-blank ones, trimmed.
    QVariantList ordensListadas() const;

    // The cost distribution (DistribuicaoCusto.cpp). propoeDistribuicaoOrdemCompra, the call
    // point of the product lookup and validaProdutosPara, runs propoeDistribuicao in the forms
    // with a distribution; the window shows or hides GBDistribuicao through mostraDistribuicao
    // and puts the focus on the current distribution row's account through focaDistribuicao.
    // Each empty does nothing.
    std::function<void(MotorImportacao&, const QVariant& material)> propoeDistribuicaoOrdemCompra;
    std::function<void()> focaDistribuicao;
    // BIncluirDistribuicaoClick: a row of the current item's material, warehouse and id_item with
    // value 0, posted at once, then the focus on its account.
    void incluiDistribuicao();
    // BExcluirDistribuicaoClick: the current row deleted without asking; nothing without rows.
    void excluiDistribuicao();
    // The proposal for a material from the attached orders' items and their purchase requests,
    // once per material (nothing when it has rows): each combination's share of the values of
    // all the material's items together, so the proposal adds up to what the save compares.
    void propoeDistribuicao(const QVariant& material);
    // The save-time distribution: the filter removed; with no row and orders listed, every
    // direct-application item in turn gets its own rows from its own values (by the order items'
    // cost split when ordemCompraDireta is 1, else their requests).
    void geraDistribuicaoAplicacaoDireta();
    std::function<void(bool mostra)> mostraDistribuicao;
    // The window closes itself through its exit button, once the running step has returned.
    std::function<void()> fechaPelaSaida;
    // The window moves the grid's focus to the current row's cell of that field; empty does nothing.
    std::function<void(const QString& campo)> focaColuna;

    // What the window shows of the load.
    struct Tela {
        QString L_Documento, L_Valor, L_Remetente;
        QString edt_DataEmi, edt_Data, edt_CategoriaEntrada;
        bool edt_DataEmiHabilitado = true;
        int alturaGrade = 0;
        bool pTituloPagar = false, btnPreview = false, grpDocReferenciados = false;
        bool controlesOrdemCompra = false; // the older forms' header order controls
        bool lbPreenchimento = false, pnlDocRefNaoEncontrado = false;
        bool btnVisualizaRegrasImpostos = false; // "Visualizar Regras de Impostos"
        bool GBDistribuicao = false;             // the current row's distribution panel
        // The expense-contract box: contract, its description, the instalment, its value and
        // due date (dd/mm/yyyy, empty for none).
        QString edtContrato, txtContrato, edtParcela, txtValor, edtDataVencimento;
    } tela;

    // The in-memory datasets of the form. The oldest form has no cost distribution and no
    // purchase-order list (those two stay closed, without fields).
    platform::MemDataset RxMemoryData, RxMemoryDataAux, RxMTitulos, RxMemoryDocRelacionados, RxMDistribuicaoCusto,
        RxMDistribuicaoCustoAux, RxMemoryOrdemCompra, RxMemoryBO, RxMemoryOcAnimais, Q_FormatoST, Q_ParametrosMateriais;

    // The payable titles (PassoTitulos.cpp). passoTitulosCarga, the load's title step (the
    // engine's passoTitulos): the list and selection key 1 emptied; with advances (the newest
    // form) and not unattended, the supplier family's open advances offered (one by a question,
    // several through abreDialogoAdiantamentos after one); then, when the note total is 0 or above
    // the advances, the document's titles less the advances (TitulosImportacao.h). An unattended
    // import asks nothing and attaches no advance.
    void passoTitulosCarga(bool adiantamentos);
    // geraTitulosAutomaticos (the category step, a CT-e only): the list rebuilt without advances,
    // from the carrier's plan of the category or the CT-e's billing, numbered from 0.
    void geraTitulosAutomaticos();
    // The titles' buttons and the grid's insert, edit and delete: off while the carrier's plan
    // makes the titles.
    bool titulosEditaveis = true;
    // The window's advance titles dialog over this import's advances, with the note total.
    std::function<void(MotorImportacao&, platform::Currency total)> abreDialogoAdiantamentos;
    // Q_Titulo_Adiantamento as text (with its ORDER BY marker, for the dialog's ordering) and
    // its values (the issuer's CNPJ, the company); its answer now.
    static QString sqlTituloAdiantamento();
    platform::Params parametrosTituloAdiantamento() const;
    // abreTitulosAdiantamento: Q_Titulo_Adiantamento (re)read, ordered by one of its columns
    // when given (the dialog's title click), its first row current.
    void abreTitulosAdiantamento(const QString& coluna = {});
    platform::MemDataset Q_Titulo_Adiantamento;
    // The note total the advances are held against (the total text with the point moved).
    platform::Currency totalNotaAdiantamentos() const;
    // The sum of Valor over the advance rows of the list; the list's current row moves.
    platform::Currency somaAdiantamentos();
    // Whether an advance's title is already a row of the list.
    bool adiantamentoNaLista(double sequencialTitulo);
    // One advance title from the current row of Q_Titulo_Adiantamento: its open value capped at
    // the note total; the supplier the document's (the load's question) or the advance's own (the
    // dialog).
    void adicionaAdiantamento(platform::Currency totalNota, bool doFornecedorDoTitulo);
    // sbInserirTituloClick / sbExcluirTituloClick (a CT-e only, while editable): a title of 0 with
    // number "0" due at the emission, of the document's supplier; the current title removed.
    void sbInserirTituloClick();
    void sbExcluirTituloClick();
    // RxMTitulosfornecedorChange of the title list: the supplier's name into RazaoSocial;
    // "Fornecedor não existe!" for a code not on file (the typed code stays).
    void fornecedorDoTitulo();

    // The expense-contract box (PassoContrato.cpp), over tela's edtContrato, txtContrato,
    // edtParcela, txtValor and edtDataVencimento. The lookups' statements and values (the
    // supplier's contracts with a pending value; the contract's open instalments, latest due
    // first). limpaContrato empties the box. contratoComFornecedor: false, the box emptied and
    // "É necessário informar o fornecedor!" shown, when the note has no supplier.
    // edtContratoExit: no contract above 0 empties the box; else the description of that
    // contract among those with a pending value of any supplier (empty when none); true when the
    // focus goes on to the instalment. contratoParaParcela: the contract box above 0, else the
    // message given. escolheParcela: the chosen title's number into NumeroTitulo and the box,
    // then its exit. edtParcelaExit: the contract's open instalment of that number: its due date,
    // number and value, the number handed on (entregaNumeroTitulo); not found changes nothing.
    // edtDataVencimentoExit: false, after its warning, for a contract category whose instalment
    // falls due before the entry date.
    static QString sqlPesquisaContrato();
    static QString sqlPesquisaParcela();
    platform::Params parametrosPesquisaContrato() const;
    platform::Params parametrosPesquisaParcela() const;
    void limpaContrato();
    bool contratoComFornecedor();
    bool edtContratoExit();
    bool contratoParaParcela(const QString& mensagem);
    void escolheParcela(const QVariant& sequencial);
    void edtParcelaExit();
    bool edtDataVencimentoExit();
    // The chosen instalment's title number for the entry-note list (its v_numero_titulo), which
    // the detail takes when the imported note is opened; the caller that has the list sets it.
    std::function<void(const QString& numeroTitulo)> entregaNumeroTitulo;

    // The occurrence-report box (PassoBoletim.cpp). clienteBoletim: the customer of the
    // supplier's entity into ClienteBOCodigo and ClienteBOCnpj; none: both emptied, "Cliente não
    // encontrado! " and false. The lookup's statement and values: the company's return reports not
    // yet tied to an entry note, of that customer or its branches, operation "R" aside.
    // adicionaBoletim: the chosen report with its items appended to RxMemoryBO (one already listed
    // is added again); a report without items (or gone, or of operation "R") adds nothing after
    // "Não foram encontrados itens para este B.O. selecionado ! ...". vinculaBoletins, for the
    // save inside its transaction: with the category asking for reports, the listed ones tied to
    // the note in one statement, each once (marked received unless the category prints a return
    // note); the number of reports tied.
    static QString sqlPesquisaBoletim();
    platform::Params parametrosPesquisaBoletim() const;
    bool clienteBoletim();
    void adicionaBoletim(const QVariant& id);
    int vinculaBoletins(double sequencialNotaEntrada);

    // The animal purchase-order box (PassoOrdemAnimais.cpp): the lookup's statement (every
    // cattle order with a value, newest first) and the chosen order appended to RxMemoryOcAnimais
    // (an order no longer found adds nothing; one already listed is added again).
    static QString sqlPesquisaOcAnimais();
    void adicionaOcAnimais(const QVariant& id);

    // The category step (PassoCategoria.cpp), edt_CategoriaEntradaExit of the newest form and
    // the engine's call point: the flags, the columns, the titles, the panels and the automatic-tax
    // decision from the category typed in tela.edt_CategoriaEntrada.
    void categoriaEntradaExit();
    // The older forms' part of it (their profile's passoCategoria): the category typed (above 0)
    // read and mapped while old_Categoria is 0, which it then holds; one not on file told in a box
    // (raised unattended) with the focus back in the field; then a CT-e's titles.
    void categoriaAnteriorExit(double valor);
    // The category typed is not the one the step last ran through (typed without leaving the
    // box, e.g. by a script): the save runs the step first, as leaving the box would, so the items
    // are mapped and the flags are the typed category's. Only where the form has the step.
    bool categoriaPendente() const;
    void aplicaCategoriaPendente();
    // HabilitaDesabilitaImpostoEntradaAutomatico: vImpostoEntradaAutomatico from the switch and
    // the entry date (whole days; an empty date before any start), the rules button with it, then
    // the mapping columns' switch (HabilitaDesabilitaColunasImpostoAuto).
    void habilitaImpostoEntradaAutomatico();
    // The category row the step read last (q_CategoriaEntrada), the source of the category's
    // flags; empty before any.
    platform::Result q_CategoriaEntrada;
    int categoriaInt(const char* coluna) const;
    // What the category step decided for the window.
    struct TelaCategoria {
        QString lblCategoria;
        bool QtdeXCPC = false, quantidadesEditaveis = false, NotaRemessa = false;
        std::optional<bool> ReducaoIcms;      // untouched without items
        std::optional<PaineisCategoria> paineis; // untouched without items
        bool focoCategoria = false;           // the step failed: the focus back to the field
    } telaCategoria;

    // The save (GravacaoImportacao.cpp), every form's B_GravaClick, the older forms' differences
    // their profile's `gravacao` entry (boxes and a silent stop, their wrappings). The checks before the
    // unit (steps 1 to 10: a refusal raises its text; the supplier question and the referenced
    // documents' boxes are asked interactively and raised unattended), then one unit of work (a
    // savepoint inside a transaction the caller has open, never committed or rolled back here)
    // running the phases in order; any failure inside it undoes the unit and raises "Erro ao
    // importar nota " + number + " - " + its text (a stop already told in a box stays silent).
    struct EstadoGravacao {
        double nota = 0;    // the note's key
        double cliente = 0; // a return note's customer
        QString chave;      // the access key without "NFe"
    };
    struct FaseGravacao {
        const char* nome;
        std::function<void(MotorImportacao&, EstadoGravacao&)> fase;
    };
    // The phases in their order: the checks inside the unit (the key's lock and lookup, steps 12
    // to 19), the header and its links, the item preparation with the remembered mappings, the
    // items, the titles, the finish (the call points below, then the stored document).
    static const std::vector<FaseGravacao>& fasesGravacao();
    void gravaImportacao();
    void conferenciasAntesDaUnidade();
    // Fewer item rows in the grid than the document has items: the two counts (grid, document).
    std::optional<std::pair<int, int>> itensFaltandoNaGrade() const;
    void conferenciasNaUnidade(EstadoGravacao& e);
    void gravaCabecalho(EstadoGravacao& e);
    void preparaItens(EstadoGravacao& e);
    // The later phases' call points, given the note's key; each empty does nothing.
    std::function<void(MotorImportacao&, double nota)> gravaItens, gravaTitulos, finalizaGravacao;
    // The item phase of the newest form (GravacaoItens.cpp), what gravaItens runs there: one entry
    // item per merged row by one prepared insert, all sent in one pipeline (every row's stock room
    // and unit checked at once before anything is written, the first refused row reported; the
    // credits, bases and taxes of valoresItemEntrada, written back into RxMemoryDataAux), then the
    // whole cost distribution in one statement, a row without stock room taking the last merged
    // item's; geraCustoMedio set by any credit. A CT-e's item then leaves its parameters (gravaParametrosCte).
    // The profile's item entries say what the older forms write otherwise (GravacaoGeracao::Itens):
    // the middle form's QUANTIDADE_UND by retornaQtd (the purchase factors read in one statement),
    // the oldest form's cost objects by each direct-application item's split of the memo's orders
    // (rateiaPelasOrdens, Q_InsereRateioCusto's rows, written with the others in one statement) and
    // its tax lines (GERA_TRIBUTACAO_ITEM) after the items; aplicacaoDiretaGravada for its reminder.
    void gravaItensNota(double nota);
    void gravaObjetosCusto(double nota, double ultimoAlmoxarifado);
    struct ObjetosCusto {
        QVariantList materiais, almoxarifados, objetos, empenhos, valores;
    };
    void rateiaPelasOrdens(const QVariantMap& item, double almoxarifado, ObjetosCusto& rateios);
    void insereObjetosCusto(double nota, double ultimoAlmoxarifado, const ObjetosCusto& linhas);
    bool aplicacaoDiretaGravada = false; // a direct-application item was written (the oldest form's reminder)
    // geraDistribuicaoMultiCte: the unattended run's one distribution row (the first grid row's
    // item, material and stock room, the Multi CT-e account and cost object, its value at cents,
    // halves to even), added whatever the distribution holds; nothing interactively.
    void geraDistribuicaoMultiCte();
    // The key of the note drawn by the save, handed as soon as it is drawn; empty: to the detail
    // window when one exists (base/'s DetalheNotaEntrada, its SequenceNotaEntradaImportacao).
    std::function<void(double nota)> entregaNotaImportacao;
    // The window moves the focus to the named control of a refused check; empty does nothing.
    std::function<void(const QString& controle)> focaControle;
    double ultimaNotaGravada = 0; // the key of the last note this engine stored
    // The financial rule of a return (cxDB_RegraFinanceira): the card sale sets "R" and locks it.
    QString regraFinanceira;
    bool regraFinanceiraHabilitada = true;
    // categoriaExigeOrdemCompra: OBRIGATORIO_ORDEM_COMPRA of the category is 1.
    bool categoriaExigeOrdemCompra(double categoria);
    // verificaAlmoxarifadoMaterial: the stock room allowed for the material; otherwise its text
    // raised unattended, shown in a box and false interactively.
    bool verificaAlmoxarifadoMaterial(double almoxarifado, double material);
    // validaUnidadeMedida: the unit (upper-cased; the older forms' as typed) registered, else
    // raised (the older forms: in a box "Nota Entrada" and a silent stop).
    void validaUnidadeMedida(const QString& unidade);
    // The refusals of the two checks, shared by the one-row checks above and the item phase's
    // check of every row at once: the stock room's text (raised unattended, else shown and false)
    // and the unit's; unidadeConferida is the unit as the check compares it.
    bool almoxarifadoNaoPermitido(double almoxarifado, double material);
    [[noreturn]] void unidadeInexistente();
    QString unidadeConferida(const QString& unidade) const;
    // gravaXMLNota: the document's text, whole and as received, as the note's ARQUIVO_XML,
    // inside the caller's unit.
    void gravaXMLNota(double sequencialNotaEntrada);
    // boletimPedidoVendaCartao: an occurrence report of the note comes from an order paid by card.
    bool boletimPedidoVendaCartao(double sequencialNotaEntrada);
    // Q_BuscaNotaEntrada as text: the company's entry note of an access key.
    static QString sqlBuscaNotaEntrada();
    // gravaParametrosCte (FreteCte.cpp): after a CT-e item's insert, given its document description
    // and the values bound to the insert (ITEM_ENTRADA's column names, lower case): the category's
    // parameter row for that description (upper-cased) added unless one is there, so each item of
    // each save remembers its own description once; never updated.
    void gravaParametrosCte(const QString& descricao, const QVariantMap& item);
    // gravaDocumentosReferenciados: with the category's relacionar_documentos 1, one link of the
    // note per referenced document (TIPO "S"/"E" by the company's electronic document of its key,
    // "R" by a producer note, else "I" with what the list holds of it).
    void gravaDocumentosReferenciados(double sequencialNotaEntrada);
    // distribuiFreteCategoria: for a freight category, the freight's distribution rows added to the
    // first item (the first referenced entry note's stock accounts and shares, or the category's
    // freight commitment for the whole).
    void distribuiFreteCategoria();
    // The finish (FinalizacaoGravacao.cpp), inside the save's unit: gravaOrdensCompraNota links the
    // orders whose "year/number" is a line of the order memo (the lines bound as one array; each
    // order once) through Q_InsereOrdemCompra with its package call; empresaLocalCobranca is the
    // user's local collection company (the older forms: then the company's parameter), else the
    // company; gravaTitulosNota writes the title rows in due-date order (numbered by position, an
    // advance row attached by update within the note's total and keeping its position), each with
    // its cost split and, approved, its approval as a replicated change; atualizaOrdemTransferencia
    // the transfer order's boxes (not the oldest form).
    void gravaOrdensCompraNota(double nota, const QDate& entrada);
    double empresaLocalCobranca();
    void gravaTitulosNota(double nota, const QDate& entrada);
    void atualizaOrdemTransferencia(double nota);
    // After the commit (EntregaNota.cpp, the newest form): the flags (no inconsistency, the note
    // generated by the import), the hand-over `entregaNotaGerada` (the entry-note windows: the
    // detail's key, the list's note reopened, the document stored, the close, whose failure only
    // sets ImportadaComInconsistencia), the result (interactive: its box; unattended: an
    // inconsistency raised), the detail opened on the note `abreNotaGerada`, the form closed
    // `fechaImportacao`; each call point empty does nothing. From the commit on the engine saves
    // no more: a later save, and a failed hand-over, tell the stored note.
    void entregaNotaGravada(double nota);
    std::function<void(MotorImportacao&, double nota)> entregaNotaGerada, abreNotaGerada;
    std::function<void()> fechaImportacao;
    double notaEntregue = 0; // the note this engine committed (0: none yet)
    // The older forms' finish (FinalizacaoGeracoes.cpp). atualizaCustoMedio runs the average-cost
    // refresh of the note's items (the call point atualizaDadosCustoMedioUnitario, the entry-note
    // windows' part) when the items gave a credit: the middle form inside the save's unit, the
    // oldest after the commit. finalizaAposCommit, every form's order after the commit: the
    // hand-over (the middle form's file moved first, `moveArquivo`, the dialog's moverXML); the
    // oldest form's document stored and the average costs in a unit of their own, "Dados
    // Importados com sucesso.", the direct-application reminder, the dialog's key cleared
    // (`limpaChaveAcesso`) and the form closed. A failure there is wrapped as the hand-over's is.
    void atualizaCustoMedio(double nota);
    void finalizaAposCommit(double nota);
    std::function<void(MotorImportacao&, double nota)> atualizaDadosCustoMedioUnitario;
    std::function<void()> moveArquivo, limpaChaveAcesso;

    // The steps later work fills; each empty does nothing. The title step gets whether it may
    // look for the supplier's advances. The category exit maps only while old_Categoria is 0;
    // in the two older forms it sets old_Categoria itself before mapping.
    std::function<void(MotorImportacao&)> HabilitaDesabilitaImpostoEntradaAutomatico, HabilitaDesabilitaColunasImpostoAuto,
        edt_CategoriaEntradaExit, B_GravaClick, B_NovoClick, RxMTitulosfornecedorChange;
    std::function<void(MotorImportacao&, bool adiantamentos)> passoTitulos;

private:
    void defineDatasets();
    // The item field rules (CFOP, situations, "% Redução") as the generation's rows say, bound
    // through the field pipeline; the validations and the IPI change are idle while Confere is false.
    void ligaRegrasItens();
    void ligaRegrasProduto(); // the product, the unit, the factor's quantities, the remittance note
    // The distribution's filters, before-post rule and account and cost-object checks.
    void ligaRegrasDistribuicao();
    // The values a charge is taken from: the current item row's (Null), or a material's rows summed.
    ValoresRateio valoresRateio(const QVariant& material);
    // The charge rows of a Q_RateioCusto answer, with the current item row; the save puts the
    // focus on each posted row's account.
    void insereRateios(const platform::Result& rateio, const ValoresRateio& valores, bool focaCadaLinha);
    std::unique_ptr<platform::Statement> contaContabil_, objetoCusto_, rateioSolicitacoes_, rateioCustoItens_;
    // The material query of the row's product with that unit (no row: refused), and steps 3 to 7
    // of the product change over its answer.
    platform::Result consultaMaterial(const QVariant& material, const QString& unidade);
    void preencheProduto(const platform::Result& material);
    void almoxarifadoEAplicacao();
    QString unidadeConsulta(const QString& unidade) const;
    // Posts the row, but not while the mapping builds it: the mapping posts each row at its end,
    // so a refusal later in the row leaves that row unposted.
    void postaLinha();
    std::unique_ptr<platform::Statement> material_, aplicacaoMaterial_, almoxSemOrdem_, almoxOrdemDireta_, almoxOrdens_;
    std::unique_ptr<platform::Statement> ordemEscolhida_, numeroOrdem_, ordemDireta_;
    std::unique_ptr<platform::Statement> parametroCte_, buscaNfeDocumento_, buscaNfp_, insereDocumento_;
    std::unique_ptr<platform::Statement> insereOrdemCompra_, tituloPagar_, custoTitulo_;
    bool excecaoCategoria();
    QString ufFornecedor();
    // The company's state the nature type compares with: the newest form's UfDestinatario, read
    // once by the older forms, whose load does not read it.
    QString ufEmpresaCfop();
    std::optional<QString> ufEmpresaLida_;
    // A situation's row of that table ("ICMS", "IPI", "PISCOFINS"): its tax type and, for
    // PIS/COFINS, its rates (Null: none registered); nullopt when the code is not an entry
    // situation there.
    struct SituacaoLida {
        QString tipo;
        QVariant aliqPis, aliqCofins;
    };
    std::optional<SituacaoLida> situacao(const char* tabela, const QString& codigo);
    QString tipoTributacao(const char* tabela, const QString& codigo);
    void esvazia(platform::MemDataset& d);
    std::vector<ParcelaTransportadora> planoTransportadora(const QVariant& categoria);
    void acrescentaTitulos(const std::vector<TituloDocumento>& titulos);
    bool preenchendoTitulos_ = false; // the steps write the supplier and its name themselves
    void leEmitente();
    void documentosReferenciados();

    const PerfilGeracao& perfil_;
    platform::Connection& banco_;
    std::shared_ptr<const platform::SupplierDocument> documento_;
    DocumentoLido lido_;
    QString categoriaDoPasso_; // the category text the step last ran through
    bool mapeando_ = false; // the mapping assigns the document's own reduction, not a typed one
    std::unique_ptr<platform::Statement> candidatos_;
    // The item rules' lookups, prepared once for the engine's life; the situations found and the
    // supplier's state kept by code (the grid asks a row's rate cell on every paint).
    std::unique_ptr<platform::Statement> ufFornecedor_, excecaoCategoria_, situacaoIcms_, situacaoIpi_, situacaoPisCofins_, cstPadraoIpi_, ufEmpresa_;
    std::map<QString, SituacaoLida> situacoes_;
    std::map<QString, QString> ufsFornecedor_;
    std::map<QString, bool> excecoesCategoria_; // by the company's state and the category
};

// The interactive order: settings, the text, ExecutaWS, the caller's checks (which may read the
// CNPJs and set codigo_fornecedor), then the show, which for a window runs FormShow modally (the
// user types the entry date and the category and saves there).
struct AjustesImportacao {
    double empresa = 0;
    QString especie, chave, ufEmpresa;
    double fornecedor = 0;
};
void ImportacaoInterativa(MotorImportacao& motor, const AjustesImportacao& ajustes, const QByteArray& texto,
                          const std::function<void(MotorImportacao&)>& conferencias,
                          const std::function<void(MotorImportacao&)>& mostra);

// The unattended order of a carrier's CT-e (the bulk CT-e imports): in an unattended scope, the
// text read once through platform::readSupplierDocument (a refused text raises before any engine
// is made, the size checked before anything parses it), the engine of the generation of its version (V3 for 3.00 and 4.00, V2 for the others) made
// by `cria`, the settings with the kind "CTE", the text, ExecutaWS, the automatic-tax switch and
// the load (the older form's FormShow in their place), the emission date and the server's date
// (or the caller's emission day for both),
// the category and its exit, the four Multi CT-e fields (V3), the save. The scope ends with the
// run, by failure too.
struct AjustesMultiCte {
    double conta = 0, objetoCusto = 0;
    QString descricaoConta, descricaoObjetoCusto;
    int categoria = 0;
    // The caller's emission day (a Multi CT-e's row): the emission and the entry date both;
    // invalid, the document's emission date and the server's day.
    QDate emissao{};
};
void ImportacaoAutomaticaCTe(const std::function<std::unique_ptr<MotorImportacao>(Geracao)>& cria,
                             const AjustesImportacao& ajustes, const QByteArray& texto, const AjustesMultiCte& multiCte,
                             platform::Connection& banco);
// The same order over an engine the caller keeps, a window's: `abre` makes the window of the
// generation inside the run's scope and hands back its engine.
void ImportacaoAutomaticaCTe(const std::function<MotorImportacao&(Geracao)>& abre, const AjustesImportacao& ajustes,
                             const QByteArray& texto, const AjustesMultiCte& multiCte, platform::Connection& banco);

} // namespace tulva::entry_notes::xml_import
